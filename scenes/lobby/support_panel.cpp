/*
 * Builds the hidden support panel and the button that opens it. Two components share the panel:
 * one takes the typed text and its confirmation, the other the row of operation buttons and the
 * reset question. A third sits on the opening button and holds the panel it shows.
 */
#include <string_view>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/lobby/service_panels.h"
#include "scenes/scene_parts.h"
#include "services/debug_open.h"
#include "services/debug_tst.h"
#include "services/debugging.h"

namespace scenes {
using namespace progress;

engine::Object* BuildSupportPanel(engine::World& world, engine::Transform& canvas) {
    engine::Object* panel = HiddenPanel(world, "supportPanel", canvas);
    engine::Transform& root = panel->transform();

    auto* restore = panel->AddComponent<services::Debugging>();
    auto* input = Element(world, "inputText", root)->AddComponent<engine::InputField>();
    input->textComponent = AddText(world, "text", input->transform(), "");
    restore->inputText = input;
    engine::Button* ok = AddButton(world, "ok", root);
    ok->onClick.AddBinding(*restore, "Confirm");
    restore->ok = ok;

    auto* tools = panel->AddComponent<services::DebugTst>();
    // One string gives the object name, the bound method and the visible caption, so renaming a
    // method also changes what the button says.
    for (const char* operation : {"input", "Cystal", "Cosmic", "getRuby", "getsteel", "ticket", "resetSteel",
                                  "reset", "getplasma", "restore", "ResetData"}) {
        engine::Button* button = AddButton(world, operation, root);
        button->onClick.AddBinding(*tools, operation);
        AddText(world, "text", button->transform(), operation);
        // Compared as string_view because == on two const char* would compare addresses, not
        // characters.
        if (std::string_view(operation) == "restore") tools->restoreButton = &button->object();
        if (std::string_view(operation) == "ResetData") tools->resetButton = &button->object();
    }
    // Has its own hidden state inside the panel, so opening the panel does not bring up the reset
    // question.
    engine::Object* confirm = HiddenPanel(world, "resetConfirm", root);
    tools->resetConfirmPanel = confirm;
    tools->resetConfirmText = AddText(world, "resetConfirmText", confirm->transform(), "");
    engine::Button* yes = AddButton(world, "yesBtn", confirm->transform());
    yes->onClick.AddBinding(*tools, "ConfirmResetData");
    engine::Button* no = AddButton(world, "noBtn", confirm->transform());
    no->onClick.AddBinding(*tools, "CancelResetData");
    AddPanelSwitch(world, "closeBtn", root, *panel, false);

    // The switch's button has no picture of its own: players do not see it.
    engine::Button* hidden = AddButton(world, "debugOpen", canvas);
    if (engine::Image* picture = hidden->targetGraphic.Get()) picture->color = engine::Color::Clear();
    // Placed on the canvas button and not on the panel, so it is active while the panel is still
    // hidden.
    auto* open = hidden->object().AddComponent<services::DebugOpen>();
    open->ui = panel;
    hidden->onClick.AddBinding(*open, "Open");
    return panel;
}

QX_SCENE_PART("lobby", BuildSupportPanel);

}  // namespace scenes
