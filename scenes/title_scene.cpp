#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/run_services.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/scene_parts.h"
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

engine::Text* Label(engine::World& world, engine::Transform& parent, std::string text) {
    auto* label = UiObject(world, "Text", parent)->AddComponent<engine::Text>();
    label->text = std::move(text);
    return label;
}

void BuildTitle(engine::World& world) {
    world.CreateObject("DataManager")->AddComponent<state::DataManager>();
    world.CreateObject("Titlelogin")->AddComponent<services::Titlelogin>();
    EnsureRunServices(world);

    // The title asks the device itself: the stored language flag may not be set yet.
    const bool english = engine::platform::device().SystemLanguage() != "Korean";
    engine::Object* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::Transform& root = canvas->transform();

    engine::Object* start = UiObject(world, "StartButton", root);
    auto* toLobby = start->AddComponent<state::OpenScene>();
    toLobby->index = kLobby;
    start->AddComponent<engine::Button>()->onClick.AddBinding(*toLobby, "LoadScene");
    Label(world, start->transform(), english ? "Touch to Start" : "터치하여 시작");

    engine::Object* panel = UiObject(world, "newVersionAvailable", root);
    Label(world, panel->transform(), english ? "A new version is available." : "새로운 버전이 있습니다.");
    auto* check = world.CreateObject("CheckVersion")->AddComponent<services::CheckVersion>();
    check->newVersionAvailable = panel;
    engine::Object* update = UiObject(world, "UpdateButton", panel->transform());
    update->AddComponent<engine::Button>()->onClick.AddBinding(*check, "OpenURL");
    Label(world, update->transform(), english ? "Update" : "업데이트");
    engine::Object* closeArea = UiObject(world, "CloseArea", panel->transform());
    auto* close = closeArea->AddComponent<services::CloseUpdateCheck>();
    close->checkUI = panel;
    closeArea->AddComponent<engine::Button>()->onClick.AddBinding(*close, "OnClick");
    panel->SetActive(false);  // until the check has run

    BuildSceneParts("title", world, root);
}

}  // namespace

QX_SCENE(kTitle, "title", BuildTitle);

}  // namespace scenes
