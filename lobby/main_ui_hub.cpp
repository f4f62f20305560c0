// The lobby hub: start-up, settings and menu buttons, tutorial and play statistics.
#include "battle/game_manager.h"
#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/present/audio_listener.h"
#include "engine/settings/settings.h"
#include "lobby/main_ui_manager.h"
#include "services/gpgs_manager.h"
#include "state/data_manager.h"

namespace lobby {

using state::DataManager;

namespace {

// An empty handle is skipped, so a scene without one of these objects still runs the rest of the
// caller. Write does the same for texts.
void SetShown(const MainUIManager::ObjectRef& target, bool shown) {
    if (engine::Object* o = target.Get()) o->SetActive(shown);
}

void Write(const MainUIManager::TextRef& target, std::string text) {
    if (engine::Text* t = target.Get()) t->text = std::move(text);
}

// The outside addresses are settings; these defaults stand until a build sets its own.
std::string Link(std::string_view key, std::string_view fallback) {
    return engine::CurrentSettings().GetString(key, fallback);
}
// Share and OpenStore both take the address from here, so one setting changes both.
std::string StorePage() {
    return Link("links.store", "https://play.google.com/store/apps/details?id=com.quarnix.game");
}

// The cloud service gives DataManager these operations; they are reached by name so that the
// lobby's buttons need nothing else from it.
void CallOnDataManager(const char* method) {
    // Without a DataManager the button press does nothing. The method is found by its string, so
    // renaming it there is not caught by the compiler here.
    if (DataManager* data = DataManager::instance()) data->CallMethod(method);
}

}  // namespace

void MainUIManager::OnStart() {
    if (battle::GameManager* game = battle::GameManager::instance()) game->gameSpeed = 1;
    engine::Prefs().SetInt("IsInGame", 0);
    // This only switches the object on; for any other stored value it keeps the state the scene
    // gave it.
    if (engine::Prefs().GetInt("ShowCrystal", 0) == 1) SetShown(crystal2Object, true);
    // The language tested here is the device's, not the game's own isEnglish setting, so the two
    // can differ.
    if (DataManager::boss1() || engine::platform::device().SystemLanguage() == "English")
        SetShown(guideBtn, false);
    for (const ObjectRef* model : {&purifier, &extractor, &mysticExtractor, &rubyExtractor})
        SetShown(*model, true);
    // Set before InitializeStat, so that any text painted from isEng uses the current language.
    isEng = DataManager::isEnglish();
    InitializeStat();
    // The presence of the key counts, not its value. TutorialClose writes it, so a player who
    // quits before closing the tutorial sees it again at the next start.
    if (!engine::Prefs().HasKey("FirstPlay")) SetShown(tutorial, true);

    const bool vibe = DataManager::vibe();
    // The two pairs follow opposite conventions. vibeOnBtn shows while vibration is off, as the
    // button that turns it on, but muteOnBtn shows while the sound is muted. The handlers below
    // keep the same pairing, so a change here must be made there too.
    SetShown(vibeOnBtn, !vibe);
    SetShown(vibeOffBtn, vibe);
    const bool mute = DataManager::mute();
    engine::AudioListener::SetVolume(mute ? 0.0f : 1.0f);
    SetShown(muteOnBtn, mute);
    SetShown(muteOffBtn, !mute);
}

// Sets the same buttons and volume that OnStart derives from the stored flag, so the lobby looks
// and sounds the same after a restart. A repeated call returns early and writes nothing.
void MainUIManager::MuteOn() {
    if (DataManager::mute()) return;
    SetShown(muteOnBtn, true);
    SetShown(muteOffBtn, false);
    engine::AudioListener::SetVolume(0);
    DataManager::mute(true);
}

void MainUIManager::MuteOff() {
    if (!DataManager::mute()) return;
    SetShown(muteOnBtn, false);
    SetShown(muteOffBtn, true);
    engine::AudioListener::SetVolume(1);
    DataManager::mute(false);
}

void MainUIManager::VibeOn() {
    if (DataManager::vibe()) return;
    SetShown(vibeOnBtn, false);
    SetShown(vibeOffBtn, true);
    DataManager::vibe(true);
}

// Mirrors VibeOn; exactly one button of the pair is shown after either call.
void MainUIManager::VibeOff() {
    if (!DataManager::vibe()) return;
    SetShown(vibeOnBtn, true);
    SetShown(vibeOffBtn, false);
    DataManager::vibe(false);
}

// The preference is the record of what is shown, not the object itself. From 0, a press shows the
// object and stores 1; the next press hides it and stores 0. OnStart restores only the value 1, so
// no other nonzero value should be stored.
void MainUIManager::ShowNaturalCrystal() {
    const bool wasShown = engine::Prefs().GetInt("ShowCrystal", 0) != 0;
    SetShown(crystal2Object, !wasShown);
    engine::Prefs().SetInt("ShowCrystal", wasShown ? 0 : 1);
}

// The index is stored as given, without a range check. LobbyPagedView::ChooseStartPage reads the
// same key, so its spelling must match in both places.
void MainUIManager::SetStart(int panelIndex) {
    engine::Prefs().SetInt("StartPanel", panelIndex);
}

void MainUIManager::CouponReset() {
    if (engine::InputField* field = couponInput.Get()) field->SetText("");
}

// saveKey is set to 0 before the call, so the save method already finds the new value.
void MainUIManager::Save() {
    engine::Prefs().SetInt("saveKey", 0);
    CallOnDataManager("SaveDataToJson");
}

void MainUIManager::Load() {
    CallOnDataManager("LoadPlayDataFromJson");
}

void MainUIManager::ShowAchivement() {
    if (auto* gpgs = services::GPGSManager::Instance()) gpgs->ShowAchivementUI();
}

void MainUIManager::ShowLeader() {
    if (auto* gpgs = services::GPGSManager::Instance()) gpgs->ShowLeaderBoard();
}

void MainUIManager::Share() {
    engine::platform::device().Share({"text/plain", "같이해요! 쿠아르닉스!", StorePage(), "Share Via"});
}

void MainUIManager::OpenStore() {
    engine::platform::device().OpenUrl(StorePage());
}
void MainUIManager::OpenCafe() {
    engine::platform::device().OpenUrl(Link("links.community", "https://cafe.naver.com/quarnix"));
}
void MainUIManager::OpenGuide() {
    engine::platform::device().OpenUrl(Link("links.guide", "https://cafe.naver.com/quarnix/guide"));
}
void MainUIManager::OpenKaKao() {
    engine::platform::device().OpenUrl(Link("links.groupChat", "https://open.kakao.com/o/quarnix"));
}

void MainUIManager::GameExit() {
    engine::platform::device().RequestQuit();
}

void MainUIManager::RestartScene() {
    object().world().ReloadScene();
}

// Marks the tutorial as seen first, then moves on to the upgrade board and the second tutorial.
void MainUIManager::TutorialClose() {
    engine::Prefs().SetInt("FirstPlay", 1);
    SetShown(tutorial, false);
    SetShown(upgradeBoard, true);
    SetShown(tutorial2, true);
}

void MainUIManager::ShowPlayInfo() {
    const bool english = DataManager::isEnglish();
    // Only English replaces the title; otherwise the text already on the widget stays.
    if (english) Write(infoTitle, "Play Info");
    auto line = [english](const char* en, const char* ko, std::string value) {
        return std::string(english ? en : ko) + value;
    };
    // Accepts counters of different number types and turns them into the double the formatter
    // takes, exact for whole numbers up to 2^53. Crystals bypass it and use fDoubleToStringNumber
    // instead.
    const auto count = [](auto v) { return GetThousandCommaText(static_cast<double>(v)); };
    Write(
        infoCrystal,
        line("Acquired Crystal : ", "획득한 크리스탈 : ", fDoubleToStringNumber(DataManager::earnCrystal())));
    Write(infoCosmic,
          line("Acquired Cosmic Matter : ", "획득한 외계물질 : ", count(DataManager::earnCosmic())));
    Write(infoKill, line("Killed Monster : ", "처치한 몬스터 : ", count(DataManager::killMonster())));
    Write(infoKillBoss, line("Killed Boss : ", "처치한 보스몬스터 : ", count(DataManager::killBoss())));
    Write(infoRuby, line("Acquired Ruby : ", "획득한 루비 : ", count(DataManager::earnRuby())));
    Write(infoBlue, line("Acquired Blue Ruby : ", "획득한 블루 루비 : ", count(DataManager::earnBlueRuby())));
    Write(infoTitan, line("Acquired Titanium : ", "획득한 티타늄 : ", count(DataManager::earnSteel())));
    Write(infoInjury, line("Injury : ", "부상 횟수 : ", count(DataManager::injury())));
}

}  // namespace lobby
