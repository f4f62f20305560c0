/*
 * Enables the two step buttons from the dropdown's position: of three choices, the first allows
 * only next, the last only previous.
 */
#include "lobby/options_holder.h"

namespace lobby {

void OptionsHolder::CheckButtons() {
    engine::Dropdown* list = assetList.Get();
    if (!list) return;
    if (engine::Button* previous = previousButton.Get()) previous->interactable = list->Value() > 0;
    if (engine::Button* next = nextButton.Get()) next->interactable = list->Value() < list->OptionCount() - 1;
}

}  // namespace lobby
