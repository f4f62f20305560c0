#pragma once

#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "texts/text_class.h"

namespace texts {

// The battle HUD's texts. In the two world-boss arenas it also labels the stored difficulty, in
// every language, before the table's texts.
class InGameLanguage : public RuleAText {
  public:
    engine::Handle<engine::Text> bossDifficulty;

  protected:
    void OnStart() override;

  private:
    void LabelDifficulty();
};

}  // namespace texts
