/*
 * Gives each GameServicesStatus its enumerator's name as static text, and "Unknown" for a value
 * outside the enumeration.
 */
#include "engine/services/game_services.h"

namespace engine {

std::string_view GameServicesStatusName(GameServicesStatus status) {
    // Having no default case lets compilers warn when a new status is not handled here.
    switch (status) {
        case GameServicesStatus::Success:
            return "Success";
        case GameServicesStatus::NotSignedIn:
            return "NotSignedIn";
        case GameServicesStatus::TimedOut:
            return "TimedOut";
        case GameServicesStatus::NetworkError:
            return "NetworkError";
        case GameServicesStatus::BadInput:
            return "BadInput";
        case GameServicesStatus::InternalError:
            return "InternalError";
    }
    return "Unknown";
}

}  // namespace engine
