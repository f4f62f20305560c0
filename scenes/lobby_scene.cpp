// The lobby: the data access point, the main screen with every object its fields name (object
// names are the field names), the map view that starts the stages, and the panels that the other
// lobby subsystems add as scene parts.
#include <array>
#include <string>

#include "battle/game_manager.h"
#include "engine/core/world.h"
#include "engine/present/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "lobby/first_reward.h"
#include "lobby/lobby_paged_view.h"
#include "lobby/main_ui_manager.h"
#include "scenes/run_services.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/scene_parts.h"
#include "scenes/texts/screen_texts.h"
#include "state/data_manager.h"
#include "state/open_scene.h"

namespace scenes {
namespace {

using engine::Object;
using engine::Transform;
using engine::World;
using lobby::MainUIManager;

// The destination list, five stages a page, as the screen shows them in Korean (the English
// names come from the lobby's text table).
constexpr std::array<const char*, 20> kStageNames = {
    "황무지 행성 1", "황무지 행성 2", "황무지 행성 3",  "초원 행성 1", "초원 행성 2 (밤)",
    "적군 기지 1",   "적군 기지 2",   "고대 행성",      "골렘 행성",   "사막 행성",
    "와이번의 땅 1", "와이번의 땅 2", "얼음 행성 1",    "얼음 행성 2", "화산 행성",
    "용암 행성",     "용암 행성 2",   "고대 사막 행성", "어둠의 행성", "적 비행장"};
// The 20 names above make 20 / 5 = 4 pages.
constexpr int kStagesPerPage = 5;
// The stages whose bosses pay a first-clear reward show its label.

class LobbyBuilder {
  public:
    explicit LobbyBuilder(World& world) : world_(world) {}

    // The order matters here. The main screen component exists before any group, because the group
    // builders write into its fields. The scene parts are built after the groups and before the
    // two Adopt calls, which search the canvas for panels that those parts have added.
    void Build() {
        EnsureRunServices(world_);
        world_.CreateObject("DataManager")->AddComponent<state::DataManager>();
        Object* managers = world_.CreateObject("GameManager");
        // The source must stay silent when the lobby loads.
        managers->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        managers->AddComponent<battle::GameManager>()->clip = engine::MakeAudioClip("ButtonClick", 0.1f);

        // This object stands beside the canvas, not under it, so hiding canvas objects does not
        // switch off the main screen's component.
        ui_ = world_.CreateObject("MainUIManager")->AddComponent<MainUIManager>();
        Object* canvasObject = world_.CreateObject("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        Transform& canvas = canvasObject->transform();

        ProductionModels();
        Counters(canvas);
        CharacterInfo(canvas);
        StatBoard(canvas);
        LabTexts(canvas);
        Menu(canvas);
        SaveAndLoad(canvas);
        PlayInfo(canvas);
        Tutorial(canvas);
        MapView(canvas);

        // Runs the builders registered under "lobby", such as the upgrade board's. They add their
        // panels under the same canvas.
        BuildSceneParts("lobby", world_, canvas);
        // The stat board and the LAB are their panels' parts; the prices and current values that
        // the main screen writes go into those panels.
        ui_->upgradeBoard = Adopt(canvas, *statPrices_, "upgradeBoard");
        Adopt(canvas, *labTexts_, "LABManager");
        // Comes last, when all the groups have their final parents and names.
        AttachLobbyTexts(world_, canvas);
    }

  private:
    // Creates the object under the parent. SetActive is called just for objects that start hidden,
    // and the others keep the state they were created with.
    Object* Child(Transform& parent, const char* name, bool active = true) {
        Object* o = world_.CreateObject(name, &parent);
        if (!active) o->SetActive(false);
        return o;
    }
    engine::Text* Label(Transform& parent, const char* name, std::string text = "") {
        auto* t = Child(parent, name)->AddComponent<engine::Text>();
        t->text = std::move(text);
        return t;
    }
    // Creates a label, stores it in the main screen's field and returns that field, so a caller
    // can set the text in the same statement, as infoTitle does.
    MainUIManager::TextRef& Field(MainUIManager::TextRef& field, Transform& parent, const char* name) {
        field = Label(parent, name);
        return field;
    }
    // A button calling a handler of the main screen by name (or only code listeners: no method).
    engine::Button* ScreenButton(Transform& parent, const char* name, const char* label, const char* method,
                                 engine::MethodArg arg = {}) {
        auto* button = Child(parent, name)->AddComponent<engine::Button>();
        // The binding targets the main screen, so ui_ must already be set when a method name is
        // given. With a null method the button gets no binding, and the caller adds its own
        // listener.
        if (method) button->onClick.AddBinding(*ui_, method, std::move(arg));
        Label(button->transform(), "label", label);
        return button;
    }
    // Moves a group of the main screen's objects into the panel of that name that a part built;
    // without such a panel the group stands in for it, under its name. The panel (or group).
    Object* Adopt(Transform& canvas, Object& group, const char* panelName) {
        // Looks at the canvas's direct children only and takes the first one with the name. The
        // group is skipped, since it is a canvas child too and must not be made its own parent.
        for (Transform* child : canvas.Children()) {
            Object& panel = child->object();
            if (&panel == &group || panel.Name() != panelName) continue;
            // Moving the group changes the child list being walked, so the function has to return
            // without taking another step of the loop.
            group.transform().SetParent(&panel.transform(), false);
            // The group was created hidden to keep loose texts off the screen. Once it is inside
            // the panel it can be active, because the panel's own state now decides whether it is
            // seen.
            group.SetActive(true);
            return &panel;
        }
        // With no such panel the group stays under the canvas, still hidden, and a search for the
        // panel's name finds it.
        group.SetName(panelName);
        return &group;
    }

    // A panel's close button hides the panel.
    void CloseButton(Object& panel) {
        auto* close = ScreenButton(panel.transform(), "closeBtn", "닫기", nullptr);
        // The listener outlives this builder, so it captures a handle to the panel and not the
        // builder. The handle is checked on every click, and a panel that no longer exists is
        // simply ignored.
        close->onClick.AddListener(*close, [target = engine::Handle<Object>(&panel)] {
            if (Object* p = target.Get()) p->SetActive(false);
        });
    }
    // A button that shows a panel (after its bound handler, if any).
    void OpenButton(engine::Button& button, Object& panel) {
        button.onClick.AddListener(button, [target = engine::Handle<Object>(&panel)] {
            if (Object* p = target.Get()) p->SetActive(true);
        });
    }

    void ProductionModels() {
        // Walks over the addresses of the four fields and picks each object's name by comparing
        // addresses, with the last name as the fallback. A fifth field added to the list needs its
        // own comparison, or it would be called rubyExtractor as well.
        for (auto* field : {&ui_->purifier, &ui_->extractor, &ui_->mysticExtractor, &ui_->rubyExtractor}) {
            const char* name = field == &ui_->purifier          ? "purifier"
                               : field == &ui_->extractor       ? "extractor"
                               : field == &ui_->mysticExtractor ? "mysticExtractor"
                                                                : "rubyExtractor";
            *field = world_.CreateObject(name);
            (*field)->SetActive(false);
        }
    }

    void Counters(Transform& canvas) {
        Transform& bar = Child(canvas, "Currencies")->transform();
        Field(ui_->crystalText, bar, "crystalText");
        // The second crystal text lives inside this holder, so switching the holder shows or hides
        // the text with it.
        Object* natural = Child(bar, "crystal2Object", false);
        ui_->crystal2Object = natural;
        Field(ui_->crystalText2, natural->transform(), "crystalText2");
        Field(ui_->cosmicText, bar, "cosmicText");
        Field(ui_->rubyText, bar, "rubyText");
        Field(ui_->blueRubyText, bar, "blueRubyText");
        Field(ui_->stoneText, bar, "stoneText");
        Field(ui_->steelText, bar, "steelText");
        ScreenButton(bar, "naturalCrystalBtn", "크리스탈 표시", "ShowNaturalCrystal");
    }

    void CharacterInfo(Transform& canvas) {
        Transform& panel = Child(canvas, "CharacterInfo")->transform();
        Field(ui_->hpText, panel, "hpText");
        Field(ui_->atkText, panel, "atkText");
        Field(ui_->defText, panel, "defText");
        Field(ui_->atkSpeedText, panel, "atkSpeedText");
        Field(ui_->atkRangeText, panel, "atkRangeText");
        Field(ui_->walkSpdText, panel, "walkSpdText");
        Field(ui_->criChanceText, panel, "criChanceText");
        Field(ui_->criDmgText, panel, "criDmgText");
        Field(ui_->penetranteText, panel, "penetranteText");
    }

    // The six crystal prices of the stat board.
    void StatBoard(Transform& canvas) {
        // Kept in a member because Build moves the group into the stat board later, after that
        // board exists.
        statPrices_ = Child(canvas, "StatPrices", false);
        Transform& b = statPrices_->transform();
        Field(ui_->HpCostText, b, "HpCostText");
        Field(ui_->AtkCostText, b, "AtkCostText");
        Field(ui_->DefCostText, b, "DefCostText");
        Field(ui_->AtkSpeedCostText, b, "AtkSpeedCostText");
        Field(ui_->RangeCostText, b, "RangeCostText");
        Field(ui_->WalkCostText, b, "WalkCostText");
    }

    // The LAB's prices and the support units' current values.
    void LabTexts(Transform& canvas) {
        labTexts_ = Child(canvas, "LabTexts", false);
        Transform& lab = labTexts_->transform();
        // Pairs each field's address with its object name, so a single loop creates the labels and
        // fills the fields. A new LAB text needs one more pair here.
        for (auto [field, name] : std::initializer_list<std::pair<MainUIManager::TextRef*, const char*>>{
                 {&ui_->AirDroneAtkText, "AirDroneAtkText"},
                 {&ui_->AirDroneSpdText, "AirDroneSpdText"},
                 {&ui_->TankAtkText, "TankAtkText"},
                 {&ui_->TankSpdText, "TankSpdText"},
                 {&ui_->BomberAtkText, "BomberAtkText"},
                 {&ui_->BomberSpdText, "BomberSpdText"},
                 {&ui_->BomberRangeText, "BomberRangeText"},
                 {&ui_->MedicHealText, "MedicHealText"},
                 {&ui_->MedicDelayText, "MedicDelayText"},
                 {&ui_->MedicSpdText, "MedicSpdText"},
                 {&ui_->CrtAirDroneAtkText, "CrtAirDroneAtkText"},
                 {&ui_->CrtAirDroneSpdText, "CrtAirDroneSpdText"},
                 {&ui_->CrtTankAtkText, "CrtTankAtkText"},
                 {&ui_->CrtTankSpdText, "CrtTankSpdText"},
                 {&ui_->CrtBomberAtkText, "CrtBomberAtkText"},
                 {&ui_->CrtBomberSpdText, "CrtBomberSpdText"},
                 {&ui_->CrtBomberRangeText, "CrtBomberRangeText"},
                 {&ui_->CrtMedicHealText, "CrtMedicHealText"},
                 {&ui_->CrtMedicDelayText, "CrtMedicDelayText"},
                 {&ui_->CrtMedicSpdText, "CrtMedicSpdText"}})
            Field(*field, lab, name);
    }

    void Menu(Transform& canvas) {
        Transform& menu = Child(canvas, "Menu")->transform();
        // Of each pair one is shown: the sound button shown while muted unmutes, and so on.
        ui_->muteOnBtn = &ScreenButton(menu, "muteOnBtn", "소리 켜기", "MuteOff")->object();
        ui_->muteOffBtn = &ScreenButton(menu, "muteOffBtn", "소리 끄기", "MuteOn")->object();
        ui_->vibeOnBtn = &ScreenButton(menu, "vibeOnBtn", "진동 켜기", "VibeOn")->object();
        ui_->vibeOffBtn = &ScreenButton(menu, "vibeOffBtn", "진동 끄기", "VibeOff")->object();
        ScreenButton(menu, "achievementBtn", "업적", "ShowAchivement");
        ScreenButton(menu, "leaderboardBtn", "순위표", "ShowLeader");
        ScreenButton(menu, "shareBtn", "공유하기", "Share");
        ScreenButton(menu, "storeBtn", "평가하기", "OpenStore");
        ScreenButton(menu, "cafeBtn", "공식 카페", "OpenCafe");
        ui_->guideBtn = &ScreenButton(menu, "guideBtn", "공략", "OpenGuide")->object();
        ScreenButton(menu, "kakaoBtn", "오픈 채팅", "OpenKaKao");
        ScreenButton(menu, "restartBtn", "다시 시작", "RestartScene");
        ScreenButton(menu, "exitBtn", "게임 종료", "GameExit");

        Transform& coupon = Child(menu, "Coupon")->transform();
        auto* input = Child(coupon, "couponInput")->AddComponent<engine::InputField>();
        // The input field shows its content through a separate text component, which is made here
        // as its child.
        input->textComponent = Label(input->transform(), "text");
        ui_->couponInput = input;
        ScreenButton(coupon, "couponResetBtn", "지우기", "CouponReset");
    }

    void SaveAndLoad(Transform& canvas) {
        Transform& cloud = Child(canvas, "Cloud")->transform();
        ScreenButton(cloud, "saveBtn", "저장하기", "Save");
        ScreenButton(cloud, "loadBtn", "불러오기", "Load");
        Object* overlay = Child(canvas, "saveLoadScreen", false);
        ui_->saveLoadScreen = overlay;
        Field(ui_->saveLoadText, overlay->transform(), "saveLoadText");
        // The four result boxes differ just in field, name and message. Each starts hidden and
        // gets a close button of its own.
        for (auto [field, name, text] :
             std::initializer_list<std::tuple<MainUIManager::ObjectRef*, const char*, const char*>>{
                 {&ui_->saveSuccess, "saveSuccess", "저장 성공"},
                 {&ui_->saveFail, "saveFail", "저장 실패"},
                 {&ui_->loadSuccess, "loadSuccess", "불러오기 성공"},
                 {&ui_->loadFail, "loadFail", "불러오기 실패"}}) {
            Object* panel = Child(canvas, name, false);
            Label(panel->transform(), "message", text);
            CloseButton(*panel);
            *field = panel;
        }
        // Must follow the loop, which creates the saveFail box that this text is placed in.
        Field(ui_->saveFailReason, ui_->saveFail->transform(), "saveFailReason");
    }

    void PlayInfo(Transform& canvas) {
        Object* panel = Child(canvas, "PlayInfo", false);
        Transform& p = panel->transform();
        Field(ui_->infoTitle, p, "infoTitle")->text = "플레이 정보";
        Field(ui_->infoCrystal, p, "infoCrystal");
        Field(ui_->infoCosmic, p, "infoCosmic");
        Field(ui_->infoKill, p, "infoKill");
        Field(ui_->infoKillBoss, p, "infoKillBoss");
        Field(ui_->infoRuby, p, "infoRuby");
        Field(ui_->infoBlue, p, "infoBlue");
        Field(ui_->infoTitan, p, "infoTitan");
        Field(ui_->infoInjury, p, "infoInjury");
        CloseButton(*panel);
        // A click does two things: the bound ShowPlayInfo runs on the main screen, and the added
        // listener shows the panel. The panel has to be built first so that the listener can refer
        // to it.
        OpenButton(*ScreenButton(canvas, "playInfoBtn", "플레이 정보", "ShowPlayInfo"), *panel);
    }

    void Tutorial(Transform& canvas) {
        Object* first = Child(canvas, "tutorial", false);
        Label(first->transform(), "message", "크리스탈로 능력치를 강화하세요!");
        // The first hint closes through a handler of the main screen, while the second just hides
        // itself. Replacing this with CloseButton would skip TutorialClose.
        ScreenButton(first->transform(), "closeBtn", "확인", "TutorialClose");
        ui_->tutorial = first;
        Object* second = Child(canvas, "tutorial2", false);
        Label(second->transform(), "message", "강화 버튼을 눌러 체력을 올려보세요!");
        CloseButton(*second);
        ui_->tutorial2 = second;
    }

    // The destination list: pages of stage buttons that load their stage's build index, each page
    // with a button that makes it the page the lobby opens on.
    void MapView(Transform& canvas) {
        Object* view = Child(canvas, "MapView");
        view->AddComponent<engine::RectTransform>()->SetSizeDelta({1600, 800});
        auto* content = Child(view->transform(), "Content")->AddComponent<engine::RectTransform>();
        // Whole-number division drops a remainder: with 22 names there would still be 4 pages, and
        // the last two stages would get no button. The list's length therefore has to stay a
        // multiple of the page size.
        const int pages = static_cast<int>(kStageNames.size()) / kStagesPerPage;
        for (int page = 0; page < pages; ++page) {
            Object* pageObject = Child(content->transform(), ("MapPage" + std::to_string(page + 1)).c_str());
            pageObject->AddComponent<engine::RectTransform>();
            Transform& p = pageObject->transform();
            for (int i = 0; i < kStagesPerPage; ++i) {
                // Pages and slots count from 0 and stages from 1, so page 2, slot 3 gives 2 * 5 +
                // 3 + 1 = 14.
                const int stage = page * kStagesPerPage + i + 1;
                Stage(p, stage);
            }
            // The argument is the page's number counted from 0, although the object names count
            // from 1: the button on MapPage1 passes 0.
            ScreenButton(p, "setStartBtn", "시작 화면으로 설정", "SetStart", engine::MethodArg(page));
        }
        // Added once all the pages stand under the content object it is given.
        auto* paged = view->AddComponent<lobby::LobbyPagedView>();
        paged->content = content;
        paged->isMapScroll = true;
    }

    // Takes the stage number counted from 1 and makes one entry whose own object carries both the
    // loader and the button. Stage 14 becomes "Stage14" with the label "map14" and the name at
    // position 13 of the list. A number outside 1 to 20 would read past that list.
    void Stage(Transform& page, int stage) {
        const std::string name = "Stage" + std::to_string(stage);
        Object* entry = Child(page, name.c_str());
        auto* open = entry->AddComponent<state::OpenScene>();
        // The build index comes from StageIndex, so stage numbers and scene numbers need not be
        // the same.
        open->index = StageIndex(stage);
        entry->AddComponent<engine::Button>()->onClick.AddBinding(*open, "LoadScene");
        Label(entry->transform(), ("map" + std::to_string(stage)).c_str(),
              kStageNames[static_cast<std::size_t>(stage - 1)]);
    }

    World& world_;
    // These three stay null until Build and its group builders set them, so the helpers that use
    // them cannot run earlier. They point to objects that belong to the world.
    MainUIManager* ui_ = nullptr;
    Object* statPrices_ = nullptr;
    Object* labTexts_ = nullptr;
};

void BuildLobby(World& world) {
    // The builder is a temporary that is gone once the lobby stands, so nothing left in the scene
    // may keep a pointer to it.
    LobbyBuilder(world).Build();
}

}  // namespace

QX_SCENE(kLobby, "lobby", BuildLobby);

}  // namespace scenes
