#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// What came back for one GET. An HTTP error status (404, 500) is an answer, not a network error;
// a network error (no connection, time-out, refused protocol, bad certificate) has no status or body.
struct HttpResult {
    std::string body;
    int status = 0;
    bool networkError = false;
    std::string error;
};

// A network error's result: no status, no body, the reason in `error`.
HttpResult NetworkErrorResult(std::string message);

// One GET in flight, shared between the client and whoever waits for it. Everything here is read
// and completed on the main thread only, so a routine can poll Done() once per frame.
class HttpRequest {
  public:
    explicit HttpRequest(std::string url) : url_(std::move(url)) {}

    const std::string& Url() const { return url_; }
    bool Done() const { return done_; }
    const std::string& Body() const { return result_.body; }
    int Status() const { return result_.status; }
    bool NetworkError() const { return result_.networkError; }
    const std::string& Error() const { return result_.error; }
    const HttpResult& Result() const { return result_; }

    // For clients: records the outcome (main thread). A request completes once; later calls are ignored.
    bool Complete(HttpResult result);

  private:
    std::string url_;
    HttpResult result_;
    bool done_ = false;
};

// Runs on the main thread once the request is done.
using HttpCallback = std::function<void(const HttpRequest&)>;

class HttpClient {
  public:
    virtual ~HttpClient() = default;
    // Starts a GET and returns at once; the request completes on the main thread in a later frame
    // (never inside this call), then the callback (if any) runs.
    virtual std::shared_ptr<HttpRequest> Get(std::string url, HttpCallback onDone = {}) = 0;
};

// Hands a finished request to the main thread: completes it there, then runs the callback.
void DeliverHttpResult(std::shared_ptr<HttpRequest> request, HttpCallback onDone, HttpResult result);

}  // namespace engine
