#include "engine/core/world.h"
#include "scenes/texts/screen_texts.h"
#include "scenes/texts/text_wiring.h"

namespace scenes {
namespace {

constexpr AuthoredText kDailyReward[] = {
    {"dailyTitle", "dailyRewardPanel", "일일 보상", true},
    {"getText", "dailyRewardPanel/timerButton", "받기", true},
};

// A rule-B class on the panel that holds its elements; nothing when the lobby lacks the panel.
void PanelTexts(engine::Transform& canvas, std::string_view panel, std::string_view className,
                std::span<const AuthoredText> elements) {
    engine::Transform* host = canvas.Find(panel);
    if (!host) return;
    WireTexts(AddTextClass<texts::RuleBText>(host->object(), className), canvas, elements);
}

}  // namespace

void AttachLobbyTexts(engine::World& world, engine::Transform& canvas) {
    (void)world;
    PanelTexts(canvas, "dailyRewardPanel", "DailyRewardLanguage", kDailyReward);
}

}  // namespace scenes
