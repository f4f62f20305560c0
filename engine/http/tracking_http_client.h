#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/http/http_request.h"

namespace engine {

// Wraps another client and keeps the requests it starts, so that a headless run can let every
// answer arrive before its next frame: a scripted run then sees each answer in the frame after
// its request, however fast the network is.
class TrackingHttpClient : public HttpClient {
  public:
    explicit TrackingHttpClient(std::unique_ptr<HttpClient> inner) : inner_(std::move(inner)) {}

    std::shared_ptr<HttpRequest> Get(std::string url, HttpCallback onDone = {}) override;

    // Requests started and not yet complete (main thread).
    std::size_t InFlight();
    // Runs the main-thread queue until every request started so far is complete; false when the
    // time runs out first.
    bool DeliverAll(std::chrono::milliseconds timeout);

  private:
    std::unique_ptr<HttpClient> inner_;
    std::vector<std::weak_ptr<HttpRequest>> started_;
};

}  // namespace engine
