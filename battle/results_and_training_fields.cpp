// The results panel's and the training dummy's texts by field name, for scripted runs
// ("ShowEarnResource.crystalText", "DPSBotState.highText").
#include "battle/show_earn_resource.h"
#include "battle/training_targets.h"
#include "engine/core/component_types.h"

namespace battle {
namespace {

// Maps each script-visible name to a pointer to member, so one table serves all panels. The
// strings are what scripts ask for: renaming a member needs only its pointer changed here, while
// changing a string breaks the scripts that use it.
const engine::FieldTable& ResultsFields() {
    using R = ShowEarnResource;
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("title", &R::title)
                                            .Add("crystalText", &R::crystalText)
                                            .Add("cosmicText", &R::cosmicText)
                                            .Add("rubyText", &R::rubyText)
                                            .Add("blueRubyText", &R::blueRubyText)
                                            .Add("steelText", &R::steelText)
                                            .Add("mysticText", &R::mysticText);
    return t;
}

const engine::FieldTable& DummyFields() {
    using D = DPSBotState;
    // A function-local static is built on the first call and reused, so the returned reference
    // stays valid.
    static const engine::FieldTable t =
        engine::FieldTable().Add("dpsText", &D::dpsText).Add("highText", &D::highText);
    return t;
}

}  // namespace

// Ties the class to its script name and hands over the table function itself, not its result.
QX_COMPONENT_TYPE(ShowEarnResource, "ShowEarnResource", &ResultsFields);
QX_COMPONENT_TYPE(DPSBotState, "DPSBotState", &DummyFields);

}  // namespace battle
