#pragma once

#include "texts/text_class.h"

namespace texts {

// The title's texts follow the device language itself: the stored flag may not be set yet when
// the game first starts.
class TitleLanguage : public RuleAText {
  protected:
    bool EnglishSelected() const override;
};

}  // namespace texts
