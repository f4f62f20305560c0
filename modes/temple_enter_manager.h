#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace modes {

// The lobby's entry panel of the golem temple: open once the stage-5 boss has been beaten, five
// entries a server day (the count is zeroed by the daily entry reset that runs beside it).
class TempleEnterManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;

    TextRef title, exp, enterCount, condition, conditionExp, planetInfo, commonTitle, commonExp, bossTitle,
        bossExp, getTitle, cantEnterTitle, cantEnterOk;
    engine::Handle<engine::Object> cantMessage;  // shown when the entry is refused
    TextRef enter;                               // the enter button's text

    // The enter button: counts the entry and loads the temple, or shows the refusal.
    void Enter();

    const engine::MethodTable& Methods() const override;

  protected:
    // The English texts, when English is selected; the Korean ones are the panel's own.
    void OnStart() override;
    // The day's count, rewritten each time the panel opens.
    void OnEnable() override;
};

inline constexpr int kTempleEntriesPerDay = 5;

}  // namespace modes
