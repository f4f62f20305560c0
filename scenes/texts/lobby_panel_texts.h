#pragma once

#include <vector>

#include "scenes/texts/text_wiring.h"

// The elements of the lobby panels' text classes, with their Korean texts.
namespace scenes {

const std::vector<AuthoredText>& SpecialItemTexts();
const std::vector<AuthoredText>& SkillTexts();
const std::vector<AuthoredText>& DictionaryTexts();
const std::vector<AuthoredText>& TutorialTexts();

}  // namespace scenes
