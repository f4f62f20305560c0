#pragma once

#include <memory>

#include "engine/ads/rewarded_ad.h"
#include "engine/device/device.h"
#include "engine/http/http_request.h"
#include "engine/http/reachability.h"
#include "engine/services/game_services.h"

namespace engine::platform {

// The platform services the game reaches. Each is created on first use with its local stand-in
// (the game-services state lives in the data directory's cloud/); the app or a test may install
// another before that. Install returns the previous one.
Device& device();
GameServices& gameServices();
HttpClient& http();
Reachability& reachability();
RewardedAdService& ads();

std::unique_ptr<Device> Install(std::unique_ptr<Device> service);
std::unique_ptr<GameServices> Install(std::unique_ptr<GameServices> service);
std::unique_ptr<HttpClient> Install(std::unique_ptr<HttpClient> service);
std::unique_ptr<Reachability> Install(std::unique_ptr<Reachability> service);
std::unique_ptr<RewardedAdService> Install(std::unique_ptr<RewardedAdService> service);

}  // namespace engine::platform
