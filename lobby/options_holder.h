#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"

namespace lobby {

// One row of the character showcase: a dropdown of choices between a previous and a next button.
class OptionsHolder : public engine::Component {
  public:
    engine::Handle<engine::Dropdown> assetList;
    engine::Handle<engine::Button> previousButton;
    engine::Handle<engine::Button> nextButton;

    // Previous usable unless the first choice is shown, next unless the last is (neither with
    // a single choice).
    void CheckButtons();
};

}  // namespace lobby
