/*
 * Builds the event panel, which lists the field monster payouts as rows of an icon and a text. The
 * EventUI component on the panel receives a reference to every widget it has to update, and the
 * field title and icons start disabled, so a panel opened with no event shows no empty rows.
 */
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/lobby/service_panels.h"
#include "scenes/scene_parts.h"
#include "services/event_ui.h"

namespace scenes {
using namespace progress;

engine::Object* BuildEventPanel(engine::World& world, engine::Transform& canvas) {
    engine::Object* panel = HiddenPanel(world, "eventPanel", canvas);
    auto* events = panel->AddComponent<services::EventUI>();
    engine::Transform& root = panel->transform();
    events->eventTitle = AddText(world, "eventTitle", root, "진행 중인 이벤트");
    engine::Text* fieldTitle = AddText(world, "fieldTitle", root, "필드 몬스터 보상");
    fieldTitle->SetEnabled(false);  // shown once an event raises a payout
    events->fieldTitle = fieldTitle;
    // Ties a row's two widget names to the addresses of the EventUI fields that will refer to
    // them, so one loop can build the three rows.
    struct Row {
        const char* icon;
        const char* text;
        engine::Handle<engine::Image>* iconField;
        engine::Handle<engine::Text>* textField;
    };
    for (const Row& row : {Row{"crystalImg", "fieldCrystal", &events->crystalImg, &events->fieldCrystal},
                           Row{"mysticImg", "fieldMystic", &events->mysticImg, &events->fieldMystic},
                           Row{"cosmicImg", "fieldCosmic", &events->cosmicImg, &events->fieldCosmic}}) {
        auto* icon = Element(world, row.icon, root)->AddComponent<engine::Image>();
        // Only the icon needs disabling, because the row's text starts as an empty string and
        // draws nothing.
        icon->SetEnabled(false);
        *row.iconField = icon;
        *row.textField = AddText(world, row.text, root, "");
    }
    AddPanelSwitch(world, "closeBtn", root, *panel, false);
    AddText(world, "text", AddPanelSwitch(world, "eventMenu", canvas, *panel, true)->transform(), "이벤트");
    return panel;
}

QX_SCENE_PART("lobby", BuildEventPanel);

}  // namespace scenes
