#pragma once

#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/http/http_request.h"

namespace services {

// One GET of a game address. An address that may not be fetched (plain http to anything but a
// loopback host) is refused and logged; the fetch then ends at once as a network error.
class GameFetch {
  public:
    static GameFetch Start(const std::string& url);

    bool Done() const { return !request_ || request_->Done(); }
    // An answer came back (an error status counts as one).
    bool Answered() const { return request_ && request_->Done() && !request_->NetworkError(); }
    const std::string& Body() const;

    // Once per frame until the fetch is done. Name it before awaiting it (see engine::WaitUntil):
    //     const engine::WaitUntil fetched = fetch.Wait();
    //     co_await fetched;
    engine::WaitUntil Wait() const {
        return engine::WaitUntil{[request = request_] { return !request || request->Done(); }};
    }

  private:
    std::shared_ptr<engine::HttpRequest> request_;  // null when the address was refused
};

}  // namespace services
