/*
 * Paints mission rows from stored counters, pays a reward when a row's button is pressed, and lets
 * the player clear the board after a waiting period. DataManager holds the lasting state:
 * counters, claim text, and the date and time of the last reset. Enabling the panel starts a
 * network probe and paints the rows without waiting for it. The probe's answer leads through
 * FirstCheck, CheckTime and updateTime to an open reset button or to a text telling why it is
 * shut. A reset clears the stored state and runs the same enable steps, which is how its date gets
 * stamped.
 */
#include "lobby/quest_manager.h"

#include <algorithm>
#include <optional>

#include "engine/math/checked.h"
#include "engine/math/color.h"
#include "engine/text/date_time.h"
#include "engine/text/number_text.h"
#include "engine/ui/image.h"
#include "lobby/main_ui_manager.h"
#include "lobby/mission_table.h"
#include "lobby/network_error_text.h"
#include "services/reachability_probe.h"
#include "state/data_manager.h"
#include "state/quest_claims.h"
#include "state/time_manager.h"

namespace lobby {
namespace {

using state::DataManager;

constexpr engine::Color kCompletedText = engine::Color::FromBytes(123, 123, 123);
constexpr engine::Color kResetText = engine::Color::FromBytes(179, 209, 255);
constexpr engine::Color kResetButton = engine::Color::FromBytes(255, 196, 196);
constexpr engine::Color kGreyLabel = engine::Color::FromBytes(100, 100, 100);

// Marker that ResetClicked stores in missionTime to ask for a stamp. If no date arrives it stays
// stored, so a later enable of the panel tries the stamping again.
constexpr const char* kStandby = "Standby";
// The reset is offered once more than this many days have passed since it was stamped.
constexpr int kResetDays = 14;
// Above kMinClaimEntries, so a freshly reset claim text is long enough for the repair to keep.
constexpr int kClaimEntriesAfterReset = 200;
// The shortest claim text the scene-start repair keeps.
constexpr std::size_t kMinClaimEntries = 100;

bool English() {
    return DataManager::isEnglish();
}

std::int32_t Counter(state::PropertyId id) {
    return std::get<std::int32_t>(DataManager::Get(id));
}

bool InSlots(int i) {
    return i >= 0 && i < QuestManager::kSlots;
}

}  // namespace

QuestManager::QuestManager() : _url(services::ReachabilityProbe::DefaultUrl()) {}

// Extends the base class's table and is built once, on the first call. The strings are lookup keys
// of their own: renaming a C++ method does not rename its key.
const engine::MethodTable& QuestManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(&Behaviour::Methods())
                                                 .Add("GetReward", &QuestManager::GetReward)
                                                 .Add("DoneButton", &QuestManager::DoneButton)
                                                 .Add("SetClearData", &QuestManager::SetClearData)
                                                 .Add("GetBlueRuby", &QuestManager::GetBlueRuby)
                                                 .Add("GetMystic", &QuestManager::GetMystic)
                                                 .Add("ResetClicked", &QuestManager::ResetClicked)
                                                 .Add("ResetMission", &QuestManager::ResetMission)
                                                 .Add("FirstCheck", &QuestManager::FirstCheck)
                                                 .Add("updateTime", &QuestManager::updateTime)
                                                 .Add("enableButton", &QuestManager::enableButton)
                                                 .Add("disableButton", &QuestManager::disableButton);
    return table;
}

void QuestManager::OnCreate() {
    // Stops at the first empty slot, so the buttons must be filled from slot 0 without a gap.
    // Capturing i by value gives each listener its own row number.
    for (int i = 0; i < kSlots && rewardBtn[i]; ++i)
        rewardBtn[i]->onClick.AddListener(*this, [this, i] { GetReward(i); });
    if (!English()) return;  // the scene's own texts are the Korean ones
    if (questTitle) questTitle->text = "Mission";
    for (int i = 0; i < kSlots && getText[i]; ++i) getText[i]->text = "Get";
    if (resetText) resetText->text = "Mission Reset";
    if (resetCoolText) resetCoolText->text = "Available every 14 days";
}

void QuestManager::OnEnable() {
    RunEnableSteps();
}

void QuestManager::OnDisable() {
    // A probe or a date wait never finishes on a hidden panel; the next enable starts over.
    StopAllRoutines();
}

void QuestManager::RunEnableSteps() {
    // The probe answers later and touches only the reset controls, so the rows can be painted
    // without a network.
    StartRoutine(CheckNetWork());
    PaintRows();
}

void QuestManager::PaintRows() {
    // Parsed once for the whole pass; DoneButton changes only the looks of a row, so the list
    // stays valid through the loop.
    const std::vector<std::int32_t> claims = state::ParseQuestClear(DataManager::questClear());
    const auto& table = MissionTable();
    for (int row = 0; row < kMissionRowCount; ++row) {
        const MissionRow& mission = table[static_cast<std::size_t>(row)];
        engine::Text* progress = achieveArr[row].Get();
        const std::int32_t count = Counter(mission.counter);
        const std::string goal = engine::IntegerText(mission.goal);
        if (count >= mission.goal) {
            if (progress) {
                // A counter past its goal is shown as the goal: 37 against a goal of 30 reads
                // "30/30".
                progress->text = goal + "/" + goal;
                progress->color = kCompletedText;
            }
            // A row beyond the end of the claim list counts as unclaimed, so a short or empty text
            // leaves met goals open for claiming.
            const bool claimed = static_cast<std::size_t>(row) < claims.size() && claims[row] != 0;
            if (claimed)
                DoneButton(row);
            else if (rewardBtn[row])
                rewardBtn[row]->interactable = true;
        } else if (progress) {
            progress->text = engine::IntegerText(Counter(mission.counter)) + "/" + goal;
        }
    }
}

// Pays without testing the goal or the claim; PaintRows makes those tests when it enables the
// button. A number outside the table pays nothing.
void QuestManager::GetReward(int num) {
    if (num >= 0 && num < kMissionRowCount) {
        const MissionRow& mission = MissionTable()[static_cast<std::size_t>(num)];
        GetBlueRuby(mission.blueRuby);
        if (mission.mysticStone > 0) GetMystic(mission.mysticStone);
    }
    if (!InSlots(num)) return;
    if (rewardBtn[num]) rewardBtn[num]->interactable = false;
    // Storing the claim is what makes the row come back as done in the next PaintRows; DoneButton
    // alone changes only what is on screen.
    SetClearData(num);
    DoneButton(num);
}

void QuestManager::DoneButton(int num) {
    if (!InSlots(num)) return;
    if (getText[num]) getText[num]->text = English() ? "Done" : "완료";
    if (rewardBtn[num])
        if (engine::Image* picture = rewardBtn[num]->TargetImage()) picture->color = engine::Color::White();
}

void QuestManager::SetClearData(int qNum) {
    if (qNum < 0) return;
    std::vector<std::int32_t> entries = state::ParseQuestClear(DataManager::questClear());
    // A text too short to hold the entry would lose the claim, and the reward could be taken
    // again: it grows to a length the scene-start repair keeps.
    const auto needed = static_cast<std::size_t>(qNum) + 1;
    // With 8 stored entries and qNum 10, needed is 11 and the list grows to 100 entries, the new
    // ones 0. A list that is already long enough keeps its length.
    if (entries.size() < needed) entries.resize(std::max(needed, kMinClaimEntries), 0);
    entries[static_cast<std::size_t>(qNum)] = 1;
    DataManager::questClear(state::JoinQuestClear(entries));
}

void QuestManager::GetBlueRuby(int ruby) {
    // The spendable balance and the running total of earned rubies grow together; a saturating add
    // holds a huge sum at the limit instead of letting it wrap.
    DataManager::blueRuby(engine::SaturatingAdd(DataManager::blueRuby(), ruby));
    DataManager::earnBlueRuby(engine::SaturatingAdd(DataManager::earnBlueRuby(), ruby));
    if (MainUIManager* lobby = MainUIManager::instance()) lobby->UpdateBlueRubyText(DataManager::blueRuby());
}

void QuestManager::GetMystic(int stone) {
    DataManager::mysticTicket(engine::SaturatingAdd(DataManager::mysticTicket(), stone));
    if (MainUIManager* lobby = MainUIManager::instance()) lobby->UpdateStoneText(DataManager::mysticTicket());
}

void QuestManager::ResetClicked() {
    // Must come before ResetMission: updateTime stamps a new date only when it finds this marker,
    // otherwise the old stamp would stay in force.
    DataManager::missionTime(kStandby);
    ResetMission();
}

void QuestManager::ResetMission() {
    for (state::PropertyId counter : MissionCounters()) DataManager::Set(counter, std::int32_t{0});
    DataManager::questClear("");
    DataManager::questClear(state::JoinQuestClear(std::vector<std::int32_t>(kClaimEntriesAfterReset, 0)));
    // PaintRows restores neither colours nor the disabled state of a button, so the looks of
    // finished rows are undone here, before the repaint. The loop ends at the first slot lacking
    // one of its three objects.
    for (int i = 0; i < kSlots && achieveArr[i] && getText[i] && rewardBtn[i]; ++i) {
        achieveArr[i]->color = kResetText;
        getText[i]->text = English() ? "Get" : "받기";
        if (engine::Image* picture = rewardBtn[i]->TargetImage()) picture->color = kResetButton;
        rewardBtn[i]->interactable = false;
    }
    // Repaints the rows and, through the probe and the date wait, stamps the reset.
    RunEnableSteps();
}

engine::Routine QuestManager::CheckNetWork() {
    // The first callback runs when the probe succeeds, the second when it fails. Even the first,
    // undated reset therefore waits for a working connection.
    return services::AfterProbe(
        _url, [this] { FirstCheck(); }, [this] { ShowNetworkError(); });
}

void QuestManager::FirstCheck() {
    // The first reset is offered without a date test.
    if (DataManager::missionTime().empty()) {
        enableButton();
        return;
    }
    disableButton();
    StartRoutine(CheckTime());
}

engine::Routine QuestManager::CheckTime() {
    disableButton();
    // The wait ends before updateTime reads the date. With no time manager the wait is skipped,
    // and updateTime then finds no date and reports the network error.
    if (state::TimeManager* time = state::TimeManager::sharedInstance())
        co_await StartRoutine(time->getTime());
    updateTime();
}

void QuestManager::updateTime() {
    // Without a date received in this run nothing is stamped or compared.
    const state::TimeManager* time = state::TimeManager::sharedInstance();
    const std::optional<engine::Date> today = time ? time->getCurrentDateTime() : std::nullopt;
    if (!today) {
        ShowNetworkError();
        return;
    }
    // A value in today implies that time is not null, so its fields can be read here.
    if (DataManager::missionTime() == kStandby) {
        // Stamped before the comparison below, so a reset made just now is measured against
        // today's date and the button stays shut.
        DataManager::missionDate(time->_currentDate);
        DataManager::missionTime(time->_currentTime);
    }
    const std::optional<engine::Date> stamped = engine::Date::Parse(DataManager::missionDate());
    // A stamp that cannot be read reads as no stamp at all: the reset is offered, as on a
    // fresh installation, instead of being refused for good.
    if (!stamped || *today > stamped->AddDays(kResetDays)) {
        // For a stamp on the 1st the limit is the 15th: a date equal to the limit is still
        // refused, a later one opens the button.
        enableButton();
        return;
    }
    // One day past the limit used in the test: a stamp on the 1st puts the 16th in the label.
    const std::string from = engine::DateTimeText(stamped->AddDays(kResetDays + 1));
    if (timeLabel) timeLabel->text = English() ? "Can Reset after " + from : from + "이후 초기화 가능";
}

void QuestManager::enableButton() {
    if (resetBtn) resetBtn->interactable = true;
    if (resetText) resetText->color = engine::Color::White();
}

void QuestManager::disableButton() {
    if (resetBtn) resetBtn->interactable = false;
    if (resetText) resetText->color = kGreyLabel;
}

// Shuts the reset as well as writing the message, since a reset could not be dated without the
// server.
void QuestManager::ShowNetworkError() {
    disableButton();
    if (timeLabel) timeLabel->text = NetworkErrorText(English());
}

}  // namespace lobby
