// The entry panels' widgets by field name ("WorldBossEnterManager.enterCondition",
// "WorldBos2EnterManager.clearCount") for scripted runs.
#include "bosses/world_boss_enter_manager.h"
#include "engine/core/component_types.h"

namespace bosses {
namespace {

// Lists the fields both panels inherit from WorldBossEntryPanel. Just the clear counter's name is
// a parameter, because the one member clearCountText is addressed as "clearCountText" on the first
// panel and as "clearCount" on the second.
template <class Panel>
engine::FieldTable PanelFields(const char* clearCountName) {
    return engine::FieldTable()
        .Add(clearCountName, &Panel::clearCountText)
        .Add("normalImg", &Panel::normalImg)
        .Add("hardImg", &Panel::hardImg)
        .Add("veryHardImg", &Panel::veryHardImg)
        .Add("enterCondition", &Panel::enterCondition)
        .Add("normalDropItemPanel", &Panel::normalDropItemPanel)
        .Add("hardDropItemPanel", &Panel::hardDropItemPanel)
        .Add("veryHardItemPanel", &Panel::veryHardItemPanel)
        .Add("difficulty", &Panel::difficulty)
        .Add("normalFirstClearReward", &Panel::normalFirstClearReward)
        .Add("hardFirstClearReward", &Panel::hardFirstClearReward)
        .Add("veryHardFirstClearReward", &Panel::veryHardFirstClearReward)
        .Add("CantEnterMessage", &Panel::CantEnterMessage)
        .Add("needStone", &Panel::needStone)
        .Add("needStoneText", &Panel::needStoneText)
        .Add("boostNumText", &Panel::boostNumText)
        .Add("rubyText", &Panel::rubyText)
        .Add("blueRubyText", &Panel::blueRubyText)
        .Add("goldenBoxText", &Panel::goldenBoxText)
        .Add("enterCount", &Panel::enterCount)
        .Add("boostPanel", &Panel::boostPanel);
}

// Turns one entry of a drop list into two table entries: X(ownGun, owningGun, gunImg) becomes
// f.Add("owningGun", &P::owningGun).Add("gunImg", &P::gunImg). The flag goes unused, and a table f
// and a panel type P must be in scope.
#define QX_DROP_FIELD(flag, mark, image) f.Add(#mark, &P::mark).Add(#image, &P::image);

const engine::FieldTable& CommandShipPanelFields() {
    using P = WorldBossEnterManager;
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const engine::FieldTable t = [] {
        engine::FieldTable f = PanelFields<P>("clearCountText");
        QX_COMMAND_SHIP_DROPS(QX_DROP_FIELD)
        return f;
    }();
    return t;
}

const engine::FieldTable& BattleRoidPanelFields() {
    using P = WorldBos2EnterManager;
    static const engine::FieldTable t = [] {
        engine::FieldTable f = PanelFields<P>("clearCount");
        // A drop added to QX_BATTLE_ROID_DROPS gets its two names here without further edits.
        QX_BATTLE_ROID_DROPS(QX_DROP_FIELD)
        return f;
    }();
    return t;
}

#undef QX_DROP_FIELD

}  // namespace

// The quoted name is the part before the dot in a scripted path, so renaming it breaks the scripts
// that use it.
QX_COMPONENT_TYPE(WorldBossEnterManager, "WorldBossEnterManager", &CommandShipPanelFields);
QX_COMPONENT_TYPE(WorldBos2EnterManager, "WorldBos2EnterManager", &BattleRoidPanelFields);

}  // namespace bosses
