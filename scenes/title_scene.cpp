/*
 * Assembles the title scene in one pass: first the service objects, then a canvas with the start
 * button and the update panel, and finally the scene's extra parts and captions. Buttons act
 * through bindings that name a component and its method, so the component has to exist before its
 * button is bound.
 */
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/run_services.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/scene_parts.h"
#include "scenes/texts/screen_texts.h"
#include "services/check_version.h"
#include "services/titlelogin.h"
#include "state/data_manager.h"
#include "state/open_scene.h"

// The title: starts the sign-in, the version check and the event download, and creates the
// services that every later scene uses.
namespace scenes {
namespace {

engine::Object* UiObject(engine::World& world, const char* name, engine::Transform& parent) {
    engine::Object* o = world.CreateObject(name, &parent);
    o->AddComponent<engine::RectTransform>();
    return o;
}

void BuildTitle(engine::World& world) {
    world.CreateObject("DataManager")->AddComponent<state::DataManager>();
    world.CreateObject("Titlelogin")->AddComponent<services::Titlelogin>();
    EnsureRunServices(world);

    engine::Object* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::Transform& root = canvas->transform();

    engine::Object* start = UiObject(world, "StartButton", root);
    auto* toLobby = start->AddComponent<state::OpenScene>();
    toLobby->index = kLobby;
    // The method is given as a string, so renaming it means changing it here too.
    start->AddComponent<engine::Button>()->onClick.AddBinding(*toLobby, "LoadScene");

    engine::Object* panel = UiObject(world, "newVersionAvailable", root);
    // The check sits on an object of its own, outside the panel, so hiding the panel below does
    // not deactivate it.
    auto* check = world.CreateObject("CheckVersion")->AddComponent<services::CheckVersion>();
    check->newVersionAvailable = panel;
    engine::Object* update = UiObject(world, "UpdateButton", panel->transform());
    update->AddComponent<engine::Button>()->onClick.AddBinding(*check, "OpenURL");
    engine::Object* closeArea = UiObject(world, "CloseArea", panel->transform());
    auto* close = closeArea->AddComponent<services::CloseUpdateCheck>();
    close->checkUI = panel;
    closeArea->AddComponent<engine::Button>()->onClick.AddBinding(*close, "OnClick");
    panel->SetActive(false);  // until the check has run

    BuildSceneParts("title", world, root);
    // Comes last so that the caption paths, such as "newVersionAvailable/UpdateButton", meet the
    // objects built above instead of creating their own.
    AttachTitleTexts(world, root);
}

}  // namespace

QX_SCENE(kTitle, "title", BuildTitle);

}  // namespace scenes
