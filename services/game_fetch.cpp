/*
 * Starts a GET only for an allowed address; a refused one leaves request_ null, which Done reports
 * as finished and Answered as unanswered.
 */
#include "services/game_fetch.h"

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "services/web_addresses.h"

namespace services {

GameFetch GameFetch::Start(const std::string& url) {
    GameFetch fetch;
    if (!IsAllowedGameUrl(url)) {
        engine::LogWarning("Refused to fetch " + url + ": only https, or http to this machine");
        return fetch;
    }
    fetch.request_ = engine::platform::http().Get(url);
    return fetch;
}

const std::string& GameFetch::Body() const {
    // Static, so the returned reference stays valid when there is no request.
    static const std::string empty;
    return request_ ? request_->Body() : empty;
}

}  // namespace services
