/*
 * Builds the lobby button whose click calls ShowRewardedAd on the GoogleAd component sitting on
 * the same object.
 */
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/lobby/service_panels.h"
#include "scenes/scene_parts.h"
#include "services/google_ad.h"

namespace scenes {
using namespace progress;

engine::Object* BuildCosmicAdButton(engine::World& world, engine::Transform& canvas) {
    engine::Button* button = AddButton(world, "cosmicAdBtn", canvas);
    auto* ad = button->object().AddComponent<services::GoogleAd>();
    button->onClick.AddBinding(*ad, "ShowRewardedAd");
    // The caption is made from the component's own constant, so the amount shown follows it when
    // that changes.
    AddText(world, "text", button->transform(), "x" + std::to_string(services::GoogleAd::kCosmicReward));
    return &button->object();
}

QX_SCENE_PART("lobby", BuildCosmicAdButton);

}  // namespace scenes
