#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/http/url_rule.h"

#include "engine/http/http_request.h"

namespace engine {

struct HttpConfig {
    std::chrono::milliseconds connectTimeout{10000};
    // The whole request, connection included.
    std::chrono::milliseconds totalTimeout{30000};
    // Certificate authorities to trust in place of the system's; empty: the system's.
    std::string caFile;
    std::string userAgent = "quarnix";
    // The largest body kept, after decompression; a larger answer is a failed request.
    std::size_t maxBodyBytes = 1 << 20;
    // Which redirect targets are followed; an answer redirecting elsewhere is a failed request.
    std::function<bool(std::string_view url)> redirectRule = IsHttpsOrLoopbackHttp;
};

// The error of an answer whose body passed `maxBodyBytes`, the same from every client.
std::string AnswerTooLargeError(const HttpConfig& config);

// libcurl's multi interface on one worker thread: Get only queues, the worker runs every
// transfer at once, and results go back through the main-thread queue. The worker loads libcurl
// when the first request comes, so neither making the client nor asking waits for the load.
// Plain http to this machine (IsPlainLoopbackHttp: the game's own server) needs none of libcurl
// and goes on a thread of its own per request (see loopback_http.h), with the same timeouts, body
// limit and redirect rule; a redirect elsewhere is handed to libcurl. A run that asks only its
// own server never loads libcurl.
class CurlHttpClient : public HttpClient {
  public:
    explicit CurlHttpClient(HttpConfig config = {});
    // Requests still running end as network errors (delivered on the main thread as usual).
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(std::string url, HttpCallback onDone = {}) override;

  private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace engine
