/*
 * Builds the hidden board for strengthening the squad's stats and fills the fields of the
 * UpgradeManager on it with texts, pictures and buttons. No click handler is bound to the stat
 * buttons here. The crystal prices are not made here either: the lobby builder makes them as a
 * separate group and moves it into this board once the scene parts have been built.
 */
#include "lobby/upgrade_manager.h"
#include "scenes/lobby/shop_panels.h"
#include "scenes/lobby/shop_widgets.h"
#include "scenes/scene_parts.h"

namespace scenes {
using namespace shops;

// The squad stat board; the lobby screen knows it as its `upgradeBoard`.
engine::Object* BuildUpgradePanel(engine::World& world, engine::Transform& canvas) {
    // The lobby builder finds this board by its name among the canvas's children. Under another
    // name the price group would not be moved in and would itself become the main screen's
    // upgradeBoard.
    engine::Object* board = progress::HiddenPanel(world, "upgradeBoard", canvas);
    auto* m = board->AddComponent<lobby::UpgradeManager>();
    engine::Transform& t = board->transform();

    m->upgradeHpText = progress::AddText(world, "upgradeHpText", t, "");
    m->upgradeDefText = progress::AddText(world, "upgradeDefText", t, "");
    m->upgradeAtkText = progress::AddText(world, "upgradeAtkText", t, "");
    m->upgradeAtkSpeedText = progress::AddText(world, "upgradeAtkSpeedText", t, "공격 딜레이 0.01 감소");
    m->maxASText = AddMarker(world, "maxASText", t, "MAX");
    m->imageAS = AddImage(world, "imageAS", t);
    m->upgradeAtkRangeText = progress::AddText(world, "upgradeAtkRangeText", t, "사거리 0.1 증가");
    m->maxRangeText = AddMarker(world, "maxRangeText", t, "MAX");
    m->imageRange = AddImage(world, "imageRange", t);
    m->upgradeSpeedText = progress::AddText(world, "upgradeSpeedText", t, "이동속도 0.1 증가");
    m->maxSpdText = AddMarker(world, "maxSpdText", t, "MAX");
    m->imageSpd = AddImage(world, "imageSpd", t);
    // The board wires its buttons itself when it starts.
    m->atkBtn = progress::AddButton(world, "atkBtn", t);
    m->defBtn = progress::AddButton(world, "defBtn", t);
    m->hpBtn = progress::AddButton(world, "hpBtn", t);
    m->speedBtn = progress::AddButton(world, "speedBtn", t);
    m->asBtn = progress::AddButton(world, "asBtn", t);
    m->rangeBtn = progress::AddButton(world, "rangeBtn", t);
    m->tenToggle = AddTenToggle(world, t);
    AddPanelSwitches(world, canvas, *board, "upgradeMenu", "능력치 강화");
    return board;
}

QX_SCENE_PART("lobby", BuildUpgradePanel);

}  // namespace scenes
