// The lobby's way to the base: a menu button and its entry panel.
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/scene_index.h"
#include "scenes/scene_parts.h"
#include "state/open_scene.h"

namespace scenes {
using namespace progress;

namespace {

// A button whose own text is its caption.
engine::Button* CaptionButton(engine::Button* button, const char* caption) {
    button->object().AddComponent<engine::Text>()->text = caption;
    return button;
}

// "basePanel", opened by "baseMenu" (its label "baseText"): "baseTitle", "baseExp", "baseGo"
// (opens the base scene) and "baseCancel" (closes the panel).
void BuildBaseEntryPanel(engine::World& world, engine::Transform& canvas) {
    engine::Object* panel = HiddenPanel(world, "basePanel", canvas);
    engine::Transform& p = panel->transform();
    AddText(world, "baseTitle", p, "코린 기지");
    AddText(world, "baseExp", p, "기지를 강화하고 방어하세요");
    engine::Button* go = CaptionButton(AddButton(world, "baseGo", p), "이동");
    auto* open = go->object().AddComponent<state::OpenScene>();
    open->index = kBase;
    go->onClick.AddBinding(*open, "LoadScene");
    CaptionButton(AddPanelSwitch(world, "baseCancel", p, *panel, false), "취소");
    AddText(world, "baseText", AddPanelSwitch(world, "baseMenu", canvas, *panel, true)->object().transform(),
            "코린 기지");
}

}  // namespace

QX_SCENE_PART("lobby", BuildBaseEntryPanel);

}  // namespace scenes
