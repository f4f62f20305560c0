#pragma once

#include <string>

#include "engine/http/curl_http_client.h"

namespace engine {

// One GET over plain HTTP/1.1 to this machine, on the calling thread: the requests to the game's
// own server need none of libcurl's protocols, and loading libcurl costs a short run more than
// all its other start-up work. The request is the one libcurl would send (GET, Host, the user
// agent, Accept: */*); no compression is offered, and an answer compressed anyway with gzip or
// deflate is inflated. Timeouts and the body limit are the config's.
struct LoopbackAnswer {
    HttpResult result;
    // Set when the answer is a redirect: where it points, made absolute. The result is then unset.
    std::string redirect;
    // Set when `stopFd` became readable before the answer was complete.
    bool stopped = false;
};

// `url` has the shape IsPlainLoopbackHttp accepts. `stopFd` (or -1) ends the wait when readable.
LoopbackAnswer FetchPlainLoopback(const std::string& url, const HttpConfig& config, int stopFd);

}  // namespace engine
