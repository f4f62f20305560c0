/*
 * Builds the lobby's temple entry panel, hidden, with a TempleEnterManager whose text fields are
 * pointed at the elements as they are created. The component and the daily reset sit on the panel
 * object itself, and everything visible hangs under its transform. The enter button calls back
 * into the manager by method name, and a nested refusal box has its own way out. The builder is
 * registered as a lobby scene part, so the lobby's scene code does not call it by name.
 */
#include "bosses/daily_entry_reset.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "modes/temple_enter_manager.h"
#include "scenes/lobby/mode_panels.h"
#include "scenes/lobby/shop_widgets.h"
#include "scenes/scene_parts.h"
#include "state/time_manager.h"

namespace scenes {
using namespace progress;

engine::Object* BuildTemplePanel(engine::World& world, engine::Transform& canvas) {
    state::TimeManager::EnsureExists(world);
    engine::Object* panel = HiddenPanel(world, "templePanel", canvas);
    auto* m = panel->AddComponent<modes::TempleEnterManager>();
    // The day's count is zeroed by this reset too, for a player who never opens a world-boss panel.
    panel->AddComponent<bosses::EnterReset>();
    engine::Transform& root = panel->transform();

    // In Korean as authored; the panel writes the English texts itself.
    m->title = AddText(world, "title", root, "골렘 신전");
    m->exp = AddText(world, "exp", root, "고대 골렘들의 행성입니다.");
    m->enterCount = AddText(world, "enterCount", root, "");
    m->condition = AddText(world, "condition", root, "입장 조건");
    m->conditionExp = AddText(world, "conditionExp", root, "스테이지5(초원 행성2) 클리어");
    m->planetInfo = AddText(world, "planetInfo", root, "맵 정보");
    m->commonTitle = AddText(world, "commonTitle", root, "일반 몬스터");
    m->commonExp = AddText(world, "commonExp", root, "체력 : 5,000,000\n공격력 : 15,000\n방어력 : 8,000");
    m->bossTitle = AddText(world, "bossTitle", root, "보스 몬스터");
    m->bossExp = AddText(world, "bossExp", root, "체력 : 40,000,000\n공격력 : 25,000\n방어력 : 15,000");
    m->getTitle = AddText(world, "getTitle", root, "획득 자원");

    // The handler is given as text, so renaming Enter in the manager means changing this string
    // too.
    engine::Button* enter = shops::AddBoundButton(world, "enterBtn", root, *m, "Enter");
    m->enter = AddText(world, "enter", enter->transform(), "입장");

    // The refusal box is a child of the panel, so it disappears with it. Its OK button switches
    // off the box alone and leaves the entry panel open behind it.
    engine::Object* refusal = HiddenPanel(world, "cantMessage", root);
    m->cantEnterTitle = AddText(world, "cantEnterTitle", refusal->transform(), "일일 입장 횟수 초과");
    m->cantEnterOk = AddText(
        world, "cantEnterOk", AddPanelSwitch(world, "okBtn", refusal->transform(), *refusal, false)->transform(),
        "확인");
    m->cantMessage = refusal;

    shops::AddPanelSwitches(world, canvas, *panel, "templeMenu", "골렘 신전");
    return panel;
}

QX_SCENE_PART("lobby", BuildTemplePanel);

}  // namespace scenes
