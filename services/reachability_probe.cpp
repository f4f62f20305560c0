/*
 * Sends one request and turns its outcome into a yes or no. A refused address leaves the probe
 * without a request, and such a probe is done at once and not reachable, so AfterProbe() goes on
 * to onUnreachable without waiting for the network.
 */
#include "services/reachability_probe.h"

#include "engine/http/http_request.h"
#include "engine/log.h"
#include "engine/platform/platform.h"
#include "services/web_addresses.h"

namespace services {

std::string ReachabilityProbe::DefaultUrl() {
    return WebUrl("web.reachabilityUrl", "/time");
}

ReachabilityProbe ReachabilityProbe::Send(const std::string& url) {
    ReachabilityProbe probe;
    if (!IsAllowedGameUrl(url)) {
        engine::LogWarning("reachability probe refused (https or loopback only): " + url);
        return probe;
    }
    probe.request_ = engine::platform::http().Get(url);
    return probe;
}

bool ReachabilityProbe::Done() const {
    return !request_ || request_->Done();
}

bool ReachabilityProbe::Reachable() const {
    // Also false while the answer is pending, so it means something only once Done() is true.
    return request_ && request_->Done() && !request_->NetworkError();
}

engine::Routine AfterProbe(std::string url, std::function<void()> onReachable,
                           std::function<void()> onUnreachable) {
    const auto probe = ReachabilityProbe::Send(url);
    const engine::WaitUntil answered{[probe] { return probe.Done(); }};
    co_await answered;
    if (probe.Reachable())
        onReachable();
    else
        onUnreachable();
}

}  // namespace services
