#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/routine.h"

namespace engine {
class HttpRequest;
}

namespace services {

// One reachability request to the game's web server, sent before a screen decides anything by
// the server date. Any answer counts as reachable (an error status too); a network error does
// not, nor does an address that may not be fetched. Copies share the request, so a routine can
// wait on a copy (hold the WaitUntil in a named local: g++ 12 mishandles a lambda temporary
// inside co_await).
class ReachabilityProbe {
  public:
    // The setting "web.reachabilityUrl".
    static std::string DefaultUrl();

    static ReachabilityProbe Send(const std::string& url);

    bool Done() const;
    bool Reachable() const;

  private:
    ReachabilityProbe() = default;
    std::shared_ptr<engine::HttpRequest> request_;  // null when the address was refused
};

// Sends one probe, waits for its answer, then runs onReachable or onUnreachable: the check every
// screen driven by the server date makes first.
engine::Routine AfterProbe(std::string url, std::function<void()> onReachable,
                           std::function<void()> onUnreachable);

}  // namespace services
