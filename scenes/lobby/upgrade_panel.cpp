#include "lobby/upgrade_manager.h"
#include "scenes/lobby/panel_widgets.h"
#include "scenes/lobby/shop_panels.h"
#include "scenes/scene_parts.h"

namespace scenes {

// The squad stat board; the lobby screen knows it as its `upgradeBoard`.
void BuildUpgradePanel(engine::World& world, engine::Transform& canvas) {
    engine::Object* board = world.CreateObject("upgradeBoard", &canvas);
    auto* m = board->AddComponent<lobby::UpgradeManager>();
    engine::Transform& t = board->transform();

    m->upgradeHpText = AddWidget<engine::Text>(world, t, "upgradeHpText");
    m->upgradeDefText = AddWidget<engine::Text>(world, t, "upgradeDefText");
    m->upgradeAtkText = AddWidget<engine::Text>(world, t, "upgradeAtkText");
    m->upgradeAtkSpeedText = AddLabel(world, t, "upgradeAtkSpeedText", "공격 딜레이 0.01 감소");
    m->maxASText = AddMarker(world, t, "maxASText", "MAX");
    m->imageAS = AddWidget<engine::Image>(world, t, "imageAS");
    m->upgradeAtkRangeText = AddLabel(world, t, "upgradeAtkRangeText", "사거리 0.1 증가");
    m->maxRangeText = AddMarker(world, t, "maxRangeText", "MAX");
    m->imageRange = AddWidget<engine::Image>(world, t, "imageRange");
    m->upgradeSpeedText = AddLabel(world, t, "upgradeSpeedText", "이동속도 0.1 증가");
    m->maxSpdText = AddMarker(world, t, "maxSpdText", "MAX");
    m->imageSpd = AddWidget<engine::Image>(world, t, "imageSpd");
    // The board wires its buttons itself when it starts.
    m->atkBtn = AddWidget<engine::Button>(world, t, "atkBtn");
    m->defBtn = AddWidget<engine::Button>(world, t, "defBtn");
    m->hpBtn = AddWidget<engine::Button>(world, t, "hpBtn");
    m->speedBtn = AddWidget<engine::Button>(world, t, "speedBtn");
    m->asBtn = AddWidget<engine::Button>(world, t, "asBtn");
    m->rangeBtn = AddWidget<engine::Button>(world, t, "rangeBtn");
    m->tenToggle = AddTenToggle(world, t);
}

QX_SCENE_PART("lobby", BuildUpgradePanel);

}  // namespace scenes
