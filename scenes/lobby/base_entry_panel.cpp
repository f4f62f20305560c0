// The lobby's way to the base: a menu button and its entry panel.
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/scene_index.h"
#include "scenes/scene_parts.h"
#include "state/open_scene.h"

namespace scenes {
using namespace progress;

namespace {

// "BaseEntryPanel", opened by "baseBtn" (its label "baseText"): "baseTitle", "baseExp", "baseGo"
// (opens the base scene) and "baseCancel" (closes the panel), each button with its caption "text".
void BuildBaseEntryPanel(engine::World& world, engine::Transform& canvas) {
    engine::Object* panel = HiddenPanel(world, "BaseEntryPanel", canvas);
    engine::Transform& p = panel->transform();
    AddText(world, "baseTitle", p, "코린 기지");
    AddText(world, "baseExp", p, "기지를 강화하고 방어하세요");
    engine::Button* go = AddButton(world, "baseGo", p);
    auto* open = go->object().AddComponent<state::OpenScene>();
    open->index = kBase;
    go->onClick.AddBinding(*open, "LoadScene");
    AddText(world, "text", go->object().transform(), "이동");
    AddText(world, "text", AddPanelSwitch(world, "baseCancel", p, *panel, false)->object().transform(), "취소");
    AddText(world, "baseText", AddPanelSwitch(world, "baseBtn", canvas, *panel, true)->object().transform(),
            "코린 기지");
}

}  // namespace

QX_SCENE_PART("lobby", BuildBaseEntryPanel);

}  // namespace scenes
