#pragma once

#include <vector>

#include "scenes/texts/text_wiring.h"

namespace engine {
class Object;
class Transform;
class World;
}  // namespace engine

// The elements of the lobby panels' text classes, with their Korean texts.
namespace scenes {

const std::vector<AuthoredText>& SpecialItemTexts();
const std::vector<AuthoredText>& SkillTexts();
const std::vector<AuthoredText>& DictionaryTexts();
const std::vector<AuthoredText>& TutorialTexts();
// The two world-boss entry panels, found by their manager's class (or an object of its name).
const std::vector<AuthoredText>& CommandShipPanelTexts();
const std::vector<AuthoredText>& BattleRoidPanelTexts();
engine::Object* WorldBossPanel(const engine::World& world, engine::Transform& canvas, const char* managerClass);

}  // namespace scenes
