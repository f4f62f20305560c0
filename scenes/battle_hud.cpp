/*
 * Builds the battle HUD as a tree of widgets and stores handles to them in one InGameUIManager,
 * which BuildBattleHud returns to the caller. Small helpers make the elements, labels, switches
 * and buttons, and larger ones add the skills, the pausing settings panel, the music switch and
 * the results. Buttons reach their targets through bindings that name a method as a string, so
 * those strings must follow any rename. The order of construction matters: the MoveLock comes
 * before the panels that look it up, and the skill buttons come before the SkillManager that wires
 * them. Panels that start hidden are deactivated after their contents are built.
 */
#include "scenes/battle_hud.h"

#include <string>
#include <utility>

#include "battle/in_game_ui_manager.h"
#include "battle/move_lock.h"
#include "battle/skill_manager.h"
#include "battle/show_earn_resource.h"
#include "engine/core/world.h"
#include "engine/input/joystick.h"
#include "engine/present/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/press_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/crate_templates.h"
#include "scenes/scene_index.h"
#include "state/exit.h"
#include "state/music_switches.h"
#include "state/open_scene.h"
#include "state/pause_panels.h"
#include "state/safe_area_control.h"

namespace scenes {

namespace {

using engine::Object;
using engine::Transform;

// A UI element: an object with a rectangle at an anchored position under its parent.
Object* Element(engine::World& w, Transform& parent, const std::string& name, engine::Vector2 at = {},
                engine::Vector2 size = {160, 60}) {
    Object* o = w.CreateObject(name, &parent);
    auto* r = o->AddComponent<engine::RectTransform>();
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return o;
}

// Without a text the label starts empty, to be filled through the handle the caller stores. It
// always gets Element's default size of 160 by 60.
engine::Text* Label(engine::World& w, Transform& parent, const std::string& name, engine::Vector2 at,
                    std::string text = {}) {
    auto* t = Element(w, parent, name, at)->AddComponent<engine::Text>();
    t->text = std::move(text);
    return t;
}

// The checkmark is a separate child image handed to the toggle as its graphic, so the toggle's
// state can be shown without touching the rest of the switch.
engine::Toggle* Switch(engine::World& w, Transform& parent, const std::string& name, engine::Vector2 at) {
    Object* o = Element(w, parent, name, at);
    auto* check = Element(w, o->transform(), "Checkmark")->AddComponent<engine::Image>();
    auto* t = o->AddComponent<engine::Toggle>();
    t->graphic = engine::Handle<engine::Image>(check);
    return t;
}

// The click is bound only when both a target and a method are given. Callers that leave them out
// add their own bindings to the returned button, as LobbyButton and PausingPanel do.
engine::Button* Press(engine::World& w, Transform& parent, const std::string& name, engine::Vector2 at,
                      battle::InGameUIManager* target = nullptr, const char* method = nullptr) {
    Object* o = Element(w, parent, name, at);
    o->AddComponent<engine::Image>();
    auto* b = o->AddComponent<engine::Button>();
    if (target && method) b->onClick.AddBinding(*target, method);
    return b;
}

template <class T>
engine::Handle<T> H(T* p) {
    return engine::Handle<T>(p);
}

// The skills behind the three buttons: each button presses its skill and carries the countdown
// text, hidden while the skill is ready.
void BuildSkillManager(engine::World& w, Transform& top, battle::InGameUIManager& hud) {
    // Reads the three buttons from the HUD, so they have to be stored there before this is called.
    auto* skills = w.CreateObject("SkillManager", &top)->AddComponent<battle::SkillManager>();
    // The pointers to members let one loop fill different fields of the SkillManager. The first
    // row, for example, binds "Boost" to boostBtn, puts the new label in boostCoolText and that
    // button's image in boostImg.
    struct Wiring {
        engine::Button* button;
        const char* method;
        const char* textName;
        engine::Handle<engine::Text> battle::SkillManager::*text;
        engine::Handle<engine::Image> battle::SkillManager::*image;
    };
    using S = battle::SkillManager;
    const Wiring wiring[] = {
        {hud.boostBtn.Get(), "Boost", "boostCoolText", &S::boostCoolText, &S::boostImg},
        {hud.turretBtn.Get(), "turret", "turretCoolText", &S::turretCoolText, &S::turretImg},
        {hud.healBtn.Get(), "HealIntense", "HealIntenseText", &S::HealIntenseText, &S::healIntenseImage}};
    for (const Wiring& wire : wiring) {
        // A skill whose button is missing is skipped whole: it gets no binding and no countdown,
        // and its two SkillManager fields are left as they were.
        if (!wire.button) continue;
        Object& button = wire.button->object();
        wire.button->onClick.AddBinding(*skills, wire.method);
        engine::Text* countdown = Label(w, button.transform(), wire.textName, {0, 0});
        countdown->object().SetActive(false);
        skills->*wire.text = H(countdown);
        // This is the image Press put on the button itself, so the skill can change how its own
        // button looks.
        skills->*wire.image = H(button.GetComponent<engine::Image>());
    }
}

// A button that changes to the lobby.
Object* LobbyButton(engine::World& w, Transform& parent, const std::string& name, engine::Vector2 at) {
    engine::Button* b = Press(w, parent, name, at);
    auto* open = b->object().AddComponent<state::OpenScene>();
    open->index = kLobby;
    b->onClick.AddBinding(*open, "LoadScene");
    // Returns the object and not the button, because the HUD keeps quickLobby as an object handle
    // and LockMovementWhileHeld takes an object.
    return &b->object();
}

// The panel's open button pauses the battle and its close button resumes it at the game speed.
void PausingPanel(engine::World& w, Transform& parent, Object& panel, const std::string& openName,
                  engine::Vector2 openAt) {
    // The opening button hangs on the parent because the panel is hidden at the start, and a
    // button inside it could not be pressed to open it.
    engine::Button* open = Press(w, parent, openName, openAt);
    auto* show = open->object().AddComponent<state::ShowUI>();
    show->UI = &panel;
    open->onClick.AddBinding(*show, "onClick");
    // Two bindings share the click, one for the panel and one for the pause. The closing button
    // mirrors them with "onClick" and "offPause"; dropping either pause binding would break the
    // pair and leave the battle running under the panel or paused after it.
    open->onClick.AddBinding(*show, "OnPause");
    engine::Button* close = Press(w, panel.transform(), "CloseButton", {400, 300});
    auto* cancel = close->object().AddComponent<state::Cancel>();
    cancel->UI = &panel;
    close->onClick.AddBinding(*cancel, "onClick");
    close->onClick.AddBinding(*cancel, "offPause");
}

// The battle music and, behind the settings panel's "BGM" label, its switch (kept in "BGM";
// muted unless the player turned it on).
void BattleMusicSwitch(engine::World& w, Transform& top, Transform& settings) {
    // The music source hangs on the HUD root and not on the settings panel, so hiding the panel
    // does not deactivate it. The switch reaches it through `trigger`.
    Object* music = w.CreateObject("BGM", &top);
    auto* source = music->AddComponent<engine::AudioSource>();
    static const engine::AudioClipRef kBattleMusic = engine::MakeAudioClip("BattleMusic", 120);
    source->SetClip(kBattleMusic);
    source->SetLoop(true);
    source->SetMute(!state::BGMOnOff::StoredOn());  // the switch starts with the panel's first opening
    engine::Button* button = Press(w, settings, "BgmButton", {200, 90});
    auto* musicSwitch = button->object().AddComponent<state::BGMOnOff>();
    musicSwitch->trigger = music;
    musicSwitch->BgmText = H(Label(w, settings, "bgmtext", {80, 90}, "배경음악"));
    // The off image is a child of the button with the same size, so it covers the button while
    // shown.
    Object* off = Element(w, button->object().transform(), "BgmOffImg", {0, 0}, {160, 60});
    musicSwitch->btnOffImg = H(off->AddComponent<engine::Image>());
    button->onClick.AddBinding(*musicSwitch, "Mute");
}

// What the battle earned, on the game-over panel.
void ResultsPanel(engine::World& w, Transform& parent) {
    // Only the title has a text here; the six amounts start empty and are reached through the
    // handles on the component. They stand in two columns at x = -200 and 200, in rows 80 apart.
    Object* panel = Element(w, parent, "ShowEarnResource", {0, 0}, {800, 400});
    auto* results = panel->AddComponent<battle::ShowEarnResource>();
    Transform& p = panel->transform();
    results->title = H(Label(w, p, "title", {0, 170}, "획득한 자원"));
    results->crystalText = H(Label(w, p, "crystalText", {-200, 90}));
    results->cosmicText = H(Label(w, p, "cosmicText", {200, 90}));
    results->rubyText = H(Label(w, p, "rubyText", {-200, 10}));
    results->blueRubyText = H(Label(w, p, "blueRubyText", {200, 10}));
    results->steelText = H(Label(w, p, "steelText", {-200, -70}));
    results->mysticText = H(Label(w, p, "mysticText", {200, -70}));
}

}  // namespace

void LockMovementWhileHeld(Object& panel) {
    // The lock is looked up once, when the panel is wired. If the world has no MoveLock yet, the
    // panel gets no press events at all and nothing reports it, so the lock has to be made first.
    battle::MoveLock* lock = panel.world().FindFirst<battle::MoveLock>();
    if (!lock) return;
    auto* events = panel.AddComponent<engine::PressEvents>();
    events->onPress.AddBinding(*lock, "Lock");
    events->onRelease.AddBinding(*lock, "Unlock");
}

battle::InGameUIManager& BuildBattleHud(engine::World& w, Transform& canvas, const char* restart) {
    Object* root = w.CreateObject("InGameUIManager", &canvas);
    // The whole HUD keeps inside the screen's safe area.
    auto* area = root->AddComponent<engine::RectTransform>();
    area->SetAnchors({0, 0}, {1, 1});
    area->SetSizeDelta({0, 0});
    root->AddComponent<state::SafeAreaControl>();
    auto* hud = root->AddComponent<battle::InGameUIManager>();
    Transform& top = root->transform();
    // Made before any panel, because each LockMovementWhileHeld call below searches the world for
    // it.
    w.CreateObject("MoveLock", &top)->AddComponent<battle::MoveLock>();

    // Counters along the top edge.
    Object* counters = Element(w, top, "Counters", {0, 480}, {1800, 80});
    Transform& c = counters->transform();
    hud->crystalText = H(Label(w, c, "crystalText", {-750, 0}));
    hud->cosmicText = H(Label(w, c, "cosmicText", {-500, 0}));
    hud->rubyText = H(Label(w, c, "rubyText", {-250, 0}));
    hud->blueText = H(Label(w, c, "blueText", {0, 0}));
    hud->stoneText = H(Label(w, c, "stoneText", {250, 0}));
    hud->steelText = H(Label(w, c, "steelText", {500, 0}));
    hud->hpText = H(Label(w, top, "hpText", {0, -420}));
    hud->hpSlider = H(Element(w, top, "hpSlider", {0, -460}, {600, 30})->AddComponent<engine::Slider>());

    // The settings panel, opened from the HUD's settings button.
    Object* settings = Element(w, top, "SettingUI", {0, 0}, {900, 700});
    Transform& s = settings->transform();
    hud->damageToggle = H(Switch(w, s, "damageToggle", {-200, 250}));
    hud->particleToggle = H(Switch(w, s, "particleToggle", {-200, 170}));
    hud->joystickToggle = H(Switch(w, s, "joystickToggle", {-200, 90}));
    hud->toggle = H(Switch(w, s, "toggle", {-200, 10}));
    hud->quickMenuToggle = H(Switch(w, s, "quickMenuToggle", {-200, -70}));
    hud->missionToggle = H(Switch(w, s, "missionToggle", {-200, -150}));
    hud->bossAttackToggle = H(Switch(w, s, "bossAttackToggle", {-200, -230}));
    // The two vibration buttons lie at the same position, as do the two mute buttons below, so
    // just one of each pair is meant to be visible at a time.
    hud->vibeOnBtn = H(&Press(w, s, "vibeOnBtn", {200, 250}, hud, "VibeOn")->object());
    hud->vibeOffBtn = H(&Press(w, s, "vibeOffBtn", {200, 250}, hud, "VibeOff")->object());
    // The mute-on button is the one shown while muted: it turns the sound back on.
    hud->muteOnBtn = H(&Press(w, s, "muteOnBtn", {200, 170}, hud, "MuteOff")->object());
    hud->muteOffBtn = H(&Press(w, s, "muteOffBtn", {200, 170}, hud, "MuteOn")->object());
    BattleMusicSwitch(w, top, s);
    PausingPanel(w, top, *settings, "SettingButton", {860, 460});
    LockMovementWhileHeld(*settings);
    // Hidden only now that its switches, buttons and press events are in place.
    settings->SetActive(false);

    // The stick, placed on the left or the right by the side toggle.
    Object* stickShown = Element(w, top, "joystick", {0, 0}, {1920, 1080});
    Object* stick = Element(w, stickShown->transform(), "joystickObj", {175, 175}, {300, 300});
    stick->AddComponent<engine::Joystick>();
    hud->joystick = H(stickShown);
    hud->joystickObj = H(stick->GetComponent<engine::RectTransform>());

    // `restart` is a method name, so the caller decides which restart runs. The game-over panel's
    // restart button below binds the same name, which keeps the two in agreement.
    hud->quickRestart = H(&Press(w, top, "quickRestart", {860, 300}, hud, restart)->object());
    hud->quickLobby = H(LobbyButton(w, top, "quickLobby", {860, 220}));
    LockMovementWhileHeld(*hud->quickLobby.Get());

    // The mission board, two rows stacked.
    Object* board = Element(w, top, "missionBoard", {-760, 250}, {400, 140});
    // The layout group places the rows, which is why they are created without a position. Two rows
    // of 60 with a spacing of 10 take 130 of the board's 140.
    auto* layout = board->AddComponent<engine::VerticalLayoutGroup>();
    layout->spacing = 10;
    hud->missionBoard = H(board);
    hud->missionVertical = H(layout);
    LockMovementWhileHeld(*board);
    // Rows count from 1 to match the field names: row 1 fills the fields ending in 1 and row 2
    // those ending in 2. A third row would overwrite the second's handles.
    for (int row = 1; row <= 2; ++row) {
        const std::string n = std::to_string(row);
        Object* panel = Element(w, board->transform(), "missionPenel" + n, {}, {400, 60});
        auto* label = Label(w, panel->transform(), "missionText" + n, {-80, 0});
        auto* count = Label(w, panel->transform(), "missionNumText" + n, {120, 0});
        (row == 1 ? hud->missionPenel1 : hud->missionPenel2) = H(panel);
        (row == 1 ? hud->missionText1 : hud->missionText2) = H(label);
        (row == 1 ? hud->missionNumText1 : hud->missionNumText2) = H(count);
    }

    // These three are created without a binding, since BuildSkillManager binds them to the skills
    // and not to the HUD. Binding them here as well would make one press do two things.
    hud->boostBtn = H(Press(w, top, "boostBtn", {650, -400}));
    hud->turretBtn = H(Press(w, top, "turretBtn", {760, -400}));
    hud->healBtn = H(Press(w, top, "healBtn", {870, -400}));
    BuildSkillManager(w, top, *hud);

    Object* badges = Element(w, top, "Badges", {-760, 380}, {600, 60});
    // Each entry pairs an object name with the address of the HUD field that receives the object,
    // so a new badge needs only a new entry here.
    const std::pair<const char*, engine::Handle<Object>*> kBadges[] = {
        {"buffObject", &hud->buffObject},       {"extractorBuffImg", &hud->extractorBuffImg},
        {"cosmicBuffImg", &hud->cosmicBuffImg}, {"mysticBuffImg", &hud->mysticBuffImg},
        {"miningBuffImg", &hud->miningBuffImg}, {"redBuffImg", &hud->redBuffImg}};
    // Six badges placed 100 apart run from -250 to 250 and so are centred in the strip. With a
    // width of 60 they reach from -280 to 280, inside its 600. A seventh would stand at 350,
    // beyond the edge.
    float x = -250;
    for (const auto& [name, field] : kBadges) {
        Object* o = Element(w, badges->transform(), name, {x, 0}, {60, 60});
        o->AddComponent<engine::Image>();
        *field = H(o);
        x += 100;
    }

    // The outer object covers the screen and the smaller one inside holds the button. The HUD
    // keeps the inner rectangle separately, so it can be moved without moving the cover.
    Object* macro = Element(w, top, "MacroPreventUI", {0, 0}, {1920, 1080});
    Object* back = Element(w, macro->transform(), "MacroPreventBack", {0, 0}, {300, 200});
    // Its close button only hides the prompt: showing it paused nothing, so closing resumes nothing.
    engine::Button* closeMacro = Press(w, back->transform(), "CloseButton", {0, 0});
    auto* hideMacro = closeMacro->object().AddComponent<state::Cancel>();
    hideMacro->UI = macro;
    closeMacro->onClick.AddBinding(*hideMacro, "onClick");
    hud->MacroPreventUI = H(macro);
    hud->MacroPreventBack = H(back->GetComponent<engine::RectTransform>());
    LockMovementWhileHeld(*macro);
    macro->SetActive(false);

    // The base scene hides this panel's "Title", "RestartButton" and "LobbyButton" by name and
    // puts its own text and button in their place. Renaming one of them here would leave it
    // showing there.
    Object* gameover = Element(w, top, "gameoverUI", {0, 0}, {1000, 700});
    Label(w, gameover->transform(), "Title", {0, 280}, "Game Over");
    ResultsPanel(w, gameover->transform());
    Press(w, gameover->transform(), "RestartButton", {-150, -280}, hud, restart);
    LobbyButton(w, gameover->transform(), "LobbyButton", {150, -280});
    hud->gameoverUI = H(gameover);
    gameover->SetActive(false);

    // The tip's text is a child of the strip, so deactivating the strip hides both, and the text
    // can be set through its own handle before the strip is shown.
    Object* tip = Element(w, top, "toolTip", {0, 300}, {800, 100});
    hud->toolTipText = H(Label(w, tip->transform(), "toolTipText", {0, 0}));
    hud->toolTip = H(tip);
    tip->SetActive(false);

    LockMovementWhileHeld(Press(w, top, "ViewButton", {860, 140}, hud, "ViewChange")->object());
    w.CreateObject("Exit", &top)->AddComponent<state::Exit>();

    // Above everything else: the loot crates' item pop-up.
    LockMovementWhileHeld(*BuildItemPopup(w, canvas));
    // The component belongs to its object in the world, so the reference stays valid after this
    // function returns, for as long as that object exists.
    return *hud;
}

}  // namespace scenes
