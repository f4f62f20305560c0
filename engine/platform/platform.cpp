/*
 * Holds one lazily created instance of each platform service. The accessors go through GetOrMake,
 * which builds a default when the type's slot is empty, and the Install overloads go through Swap,
 * which exchanges the slot's content. Both use the same Slot, so later accessor calls return the
 * installed service.
 */
#include "engine/platform/platform.h"

#include "engine/ads/local_rewarded_ads.h"
#include "engine/http/curl_http_client.h"
#include "engine/http/http_settings.h"
#include "engine/platform/data_dir.h"
#include "engine/services/local_game_services.h"
#include "engine/settings/settings.h"

namespace engine::platform {
namespace {

template <class T>
std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    return slot;
}

template <class T, class Make>
T& GetOrMake(Make make) {
    auto& slot = Slot<T>();
    // No lock guards this check, so first use must not happen on two threads at once.
    if (!slot) slot = make();
    return *slot;
}

// Hands back null if nothing was created yet. References from an accessor die with the returned
// pointer; swapping in null makes the next access build the default again.
template <class T>
std::unique_ptr<T> Swap(std::unique_ptr<T> service) {
    auto& slot = Slot<T>();
    std::swap(slot, service);
    return service;
}

}  // namespace

Device& device() {
    return GetOrMake<Device>([] { return std::make_unique<LocalDevice>(); });
}
GameServices& gameServices() {
    return GetOrMake<GameServices>([] {
        LocalGameServicesConfig config{DataDir() / "cloud"};
        // The config's own playerId is passed as the default for the setting.
        config.playerId = CurrentSettings().GetString("gameServices.playerId", config.playerId);
        return std::make_unique<LocalGameServices>(config);
    });
}
HttpClient& http() {
    return GetOrMake<HttpClient>(
        [] { return std::make_unique<CurlHttpClient>(HttpConfigFromSettings(CurrentSettings())); });
}
Reachability& reachability() {
    return GetOrMake<Reachability>([] { return std::make_unique<SettableReachability>(); });
}
RewardedAdService& ads() {
    return GetOrMake<RewardedAdService>([] { return std::make_unique<LocalRewardedAdService>(); });
}

std::unique_ptr<Device> Install(std::unique_ptr<Device> s) {
    return Swap(std::move(s));
}
std::unique_ptr<GameServices> Install(std::unique_ptr<GameServices> s) {
    return Swap(std::move(s));
}
std::unique_ptr<HttpClient> Install(std::unique_ptr<HttpClient> s) {
    return Swap(std::move(s));
}
std::unique_ptr<Reachability> Install(std::unique_ptr<Reachability> s) {
    return Swap(std::move(s));
}
std::unique_ptr<RewardedAdService> Install(std::unique_ptr<RewardedAdService> s) {
    return Swap(std::move(s));
}

}  // namespace engine::platform
