/*
 * Passes each Get to the wrapped client and remembers the request by weak pointer, so tracking
 * never keeps it alive. DeliverAll alternates between InFlight, which also drops finished or
 * abandoned requests from the list, and draining the main-thread queue.
 */
#include "engine/http/tracking_http_client.h"

#include <thread>

#include "engine/main_thread.h"

namespace engine {

std::shared_ptr<HttpRequest> TrackingHttpClient::Get(std::string url, HttpCallback onDone) {
    auto request = inner_->Get(std::move(url), std::move(onDone));
    if (request) started_.push_back(request);
    return request;
}

std::size_t TrackingHttpClient::InFlight() {
    // A request nobody holds any more has nobody waiting for it either.
    std::erase_if(started_, [](const std::weak_ptr<HttpRequest>& r) {
        auto request = r.lock();
        return !request || request->Done();
    });
    return started_.size();
}

bool TrackingHttpClient::DeliverAll(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (InFlight() > 0) {
        // Reached only with something in flight, so a zero timeout still succeeds when nothing is
        // pending.
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        DrainMainThreadQueue();
    }
    return true;
}

}  // namespace engine
