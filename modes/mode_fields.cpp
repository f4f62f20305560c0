// The side modes' widgets by field name, so that scripted runs address them as the screens name
// them ("MysticManager.consumeStoneText", "TempleEnterManager.enterCount").
#include "engine/core/component_types.h"
#include "modes/mystic_manager.h"
#include "modes/mystic_multiple.h"
#include "modes/mystic_timer.h"
#include "modes/temple_enter_manager.h"

namespace modes {
namespace {

const engine::FieldTable& MysticManagerFields() {
    using M = MysticManager;
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("stage", &M::stage)
                                            .Add("hardText", &M::hardText)
                                            .Add("rewardText", &M::rewardText)
                                            .Add("bossRewardText", &M::bossRewardText)
                                            .Add("highClear", &M::highClear)
                                            .Add("multipleText", &M::multipleText)
                                            .Add("consumeStoneText", &M::consumeStoneText)
                                            .Add("CantEnterMessage", &M::CantEnterMessage)
                                            .Add("stageUpBtn", &M::stageUpBtn)
                                            .Add("stageDownBtn", &M::stageDownBtn)
                                            .Add("boostUpBtn", &M::boostUpBtn)
                                            .Add("boostDownBtn", &M::boostDownBtn)
                                            .Add("tenToggle", &M::tenToggle);
    return t;
}

const engine::FieldTable& MysticTimerFields() {
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("mysticTimerUI", &MysticTimer::mysticTimerUI)
                                            .Add("timerText", &MysticTimer::timerText)
                                            .Add("mysticGameOverUI", &MysticTimer::mysticGameOverUI);
    return t;
}

const engine::FieldTable& MysticMultipleFields() {
    static const engine::FieldTable t =
        engine::FieldTable().Add("restartStoneText", &MysticMultiple::restartStoneText);
    return t;
}

const engine::FieldTable& TempleEnterManagerFields() {
    using T = TempleEnterManager;
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("title", &T::title)
                                            .Add("exp", &T::exp)
                                            .Add("enterCount", &T::enterCount)
                                            .Add("condition", &T::condition)
                                            .Add("conditionExp", &T::conditionExp)
                                            .Add("planetInfo", &T::planetInfo)
                                            .Add("commonTitle", &T::commonTitle)
                                            .Add("commonExp", &T::commonExp)
                                            .Add("bossTitle", &T::bossTitle)
                                            .Add("bossExp", &T::bossExp)
                                            .Add("getTitle", &T::getTitle)
                                            .Add("cantEnterTitle", &T::cantEnterTitle)
                                            .Add("cantEnterOk", &T::cantEnterOk)
                                            .Add("cantMessage", &T::cantMessage)
                                            .Add("enter", &T::enter);
    return t;
}

}  // namespace

QX_COMPONENT_TYPE(MysticManager, "MysticManager", &MysticManagerFields);
QX_COMPONENT_TYPE(MysticTimer, "MysticTimer", &MysticTimerFields);
QX_COMPONENT_TYPE(MysticMultiple, "MysticMultiple", &MysticMultipleFields);
QX_COMPONENT_TYPE(TempleEnterManager, "TempleEnterManager", &TempleEnterManagerFields);

}  // namespace modes
