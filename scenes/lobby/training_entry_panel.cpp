/*
 * Adds the training room's entry to the lobby as a registered scene part: a hidden panel with a go
 * and a cancel button, and the menu button that opens it.
 */
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/scene_index.h"
#include "scenes/scene_parts.h"
#include "state/open_scene.h"

namespace scenes {
using namespace progress;

// The training room's entry: a menu button that shows the panel, whose go button loads the room.
engine::Object* BuildTrainingEntryPanel(engine::World& world, engine::Transform& canvas) {
    engine::Object* panel = HiddenPanel(world, "trainPanel", canvas);
    engine::Transform& root = panel->transform();
    engine::Button* go = AddButton(world, "trainGoBtn", root);
    // The loader sits on the button's own object, and its index has to be set before a click
    // reaches LoadScene.
    auto* open = go->object().AddComponent<state::OpenScene>();
    open->index = kTrainingRoom;
    go->onClick.AddBinding(*open, "LoadScene");
    AddText(world, "text", go->transform(), "이동");
    AddText(world, "text", AddPanelSwitch(world, "trainCancelBtn", root, *panel, false)->transform(), "취소");
    // This switch hangs under the canvas, since a button inside the hidden panel could not be
    // pressed to open it.
    AddText(world, "text", AddPanelSwitch(world, "trainMenu", canvas, *panel, true)->transform(), "훈련장");
    return panel;
}

QX_SCENE_PART("lobby", BuildTrainingEntryPanel);

}  // namespace scenes
