/*
 * Holds the steps the steel shops repeat: paying from the stored balance, marking a line as owned,
 * showing a model and redrawing the balance.
 */
#include "modes/base_shop.h"

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/present/renderer.h"
#include "modes/def_in_game_ui_manager.h"
#include "state/data_manager.h"

namespace modes {

using state::DataManager;

void ShowMarker(const engine::Handle<engine::Image>& image, const engine::Handle<engine::Text>& text) {
    if (engine::Image* i = image.Get()) i->color = i->color.WithAlpha(engine::Color::ByteToUnit(100));
    if (engine::Text* t = text.Get()) t->SetEnabled(true);
}

bool PaySteel(std::int64_t price) {
    // With a price of 2500, a balance of 2500 drops to 0, while 2499 is refused and stays 2499.
    if (DataManager::steel() < price) return false;
    DataManager::steel(DataManager::steel() - price);
    return true;
}

void ShowModel(const engine::Handle<engine::Object>& model) {
    engine::Object* o = model.Get();
    if (!o) return;
    o->SetActive(true);
    // Activating the object does not switch on a renderer that is itself disabled, so the mesh
    // needs its own step.
    if (engine::MeshRenderer* mesh = o->GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(true);
}

void RefreshSteelText() {
    if (DefInGameUIManager* hud = DefInGameUIManager::instance()) hud->UpdateSteelText(DataManager::steel());
}

}  // namespace modes
