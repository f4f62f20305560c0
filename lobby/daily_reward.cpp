/*
 * Runs the reward panel as a chain of routines. Enabling it starts a network probe; success leads
 * to FirstCheck, CheckTime fetches the server time, and updateTime compares the stored claim day
 * with today. That comparison enables the claim button or starts a countdown, which re-enters the
 * chain when it runs out. A click credits the reward at once and stores "Standby" as the claim
 * time, which the next updateTime holding a server date replaces with the real day and time.
 */
#include "lobby/daily_reward.h"

#include <optional>

#include "engine/math/checked.h"
#include "engine/math/color.h"
#include "engine/prefs/prefs.h"
#include "engine/text/date_time.h"
#include "engine/text/number_text.h"
#include "lobby/main_ui_manager.h"
#include "lobby/network_error_text.h"
#include "services/reachability_probe.h"
#include "state/data_manager.h"
#include "state/stored_range.h"
#include "state/time_manager.h"

namespace lobby {
namespace {

using state::DataManager;

constexpr engine::Color kGrey = engine::Color::FromBytes(154, 154, 154);
constexpr engine::Color kYellow = engine::Color::FromBytes(255, 244, 0);
constexpr engine::Color kGreyLabel = engine::Color::FromBytes(100, 100, 100);

constexpr const char* kStandby = "Standby";
constexpr const char* kDailyBuffKey = "dailyBuff";
constexpr std::int64_t kBlueRubyPerClaim = 30;
constexpr std::int64_t kCosmicPerClaim = 100;
constexpr std::int64_t kTowerBase = 20;
constexpr std::int64_t kTowerPerLevel = 5;

bool English() {
    return DataManager::isEnglish();
}

std::string InactiveText() {
    return English() ? "Current : Inactive" : "현재 : 비활성화";
}

}  // namespace

DailyReward::DailyReward() : _url(services::ReachabilityProbe::DefaultUrl()) {}

// Built once, on the first call, and chained to the Behaviour table. The names are plain strings,
// so renaming a method here does not rename its entry.
const engine::MethodTable& DailyReward::Methods() const {
    static const engine::MethodTable table = engine::MethodTable(&Behaviour::Methods())
                                                 .Add("CheckAD", &DailyReward::CheckAD)
                                                 .Add("UpdateReward", &DailyReward::UpdateReward)
                                                 .Add("rewardClicked", &DailyReward::rewardClicked)
                                                 .Add("claimReward", &DailyReward::claimReward)
                                                 .Add("FirstCheck", &DailyReward::FirstCheck)
                                                 .Add("updateTime", &DailyReward::updateTime)
                                                 .Add("enableButton", &DailyReward::enableButton)
                                                 .Add("disableButton", &DailyReward::disableButton);
    return table;
}

std::int32_t DailyReward::DailyBuff() {
    // Only 1 and 2 are ever written; anything else is a damaged key.
    return state::WithinOrDefault(engine::Prefs().GetInt(kDailyBuffKey, 1), 1, 2, 1);
}

std::int64_t DailyReward::TowerBonus() {
    if (!DataManager::ownBlueRubyTower()) return 0;
    // Level 3 gives 20 + 5 * 3 = 35; a built tower at level 0 still gives 20.
    const std::int32_t level = state::StoredAtLeast(state::PropertyId::blueRubyTowerUpgrade, 0);
    return engine::SaturatingAdd(kTowerBase, engine::SaturatingMul(kTowerPerLevel, level));
}

void DailyReward::OnEnable() {
    RunEnableSteps();
}

void DailyReward::OnDisable() {
    // Probe, date wait and countdown end with the panel; the next enable starts over.
    StopAllRoutines();
}

// The probe is started but not awaited, so the ad state and the amounts, which come from stored
// values, do not wait for the network.
void DailyReward::RunEnableSteps() {
    StartRoutine(CheckNetWork());
    CheckAD();
    UpdateReward();
}

void DailyReward::UpdateReward() {
    const std::int64_t buff = DailyBuff();
    if (cosmicText) cosmicText->text = "x" + engine::IntegerText(kCosmicPerClaim * buff);
    if (blueText)
        blueText->text = "x" + engine::IntegerText(kBlueRubyPerClaim * buff) + "(+" +
                         engine::IntegerText(TowerBonus()) + ")";
}

void DailyReward::CheckAD() {
    if (English()) {
        if (adBtnText) adBtnText->text = "Watch";
        if (adText) adText->text = "2x Reward watching ads";
    }
    // A multiple of 1 means the ad has not been used for the next claim. At 2 the ad button stays
    // off until claimReward puts the key back to 1, so doublings do not stack.
    const bool adAvailable = DailyBuff() == 1;
    if (adBtn) adBtn->interactable = adAvailable;
    if (activeText) {
        activeText->text = adAvailable ? InactiveText() : (English() ? "Current : Active" : "현재 : 활성화");
        activeText->color = adAvailable ? kGrey : kYellow;
    }
    if (adBtnText) adBtnText->color = adAvailable ? kYellow : kGrey;
    UpdateReward();
}

void DailyReward::rewardClicked() {
    claimReward();
    // The mark is not empty, so FirstCheck stops offering the undated first claim, and it tells
    // updateTime that a claim still needs its day. If no server date arrives now, the mark stays
    // stored and a later check stamps it.
    DataManager::time(kStandby);
    // Its first step disables the claim button before this handler returns.
    StartRoutine(CheckTime());
}

void DailyReward::claimReward() {
    // Read before the key is reset below. With multiple 2 and tower level 3 the claim pays 30 * 2
    // + 35 = 95 blue rubies and 100 * 2 = 200 cosmic.
    const std::int64_t buff = DailyBuff();
    const std::int64_t blue =
        engine::SaturatingAdd(engine::SaturatingMul(kBlueRubyPerClaim, buff), TowerBonus());
    const std::int64_t cosmic = engine::SaturatingMul(kCosmicPerClaim, buff);
    // The balance and the earned total of each currency grow by the same amount, and saturating
    // sums stop at the type's limit instead of wrapping round.
    DataManager::blueRuby(engine::SaturatingAdd(DataManager::blueRuby(), blue));
    DataManager::earnBlueRuby(engine::SaturatingAdd(DataManager::earnBlueRuby(), blue));
    DataManager::cosmic(engine::SaturatingAdd(DataManager::cosmic(), cosmic));
    DataManager::earnCosmic(engine::SaturatingAdd(DataManager::earnCosmic(), cosmic));
    // Comes after the four totals are written, so the lobby refresh can read the credited values.
    if (MainUIManager* lobby = MainUIManager::instance()) lobby->InitializeStat();
    // Uses up the ad's doubling. It has to precede UpdateReward, which reads the key again to
    // bring the labels back to the single amounts.
    engine::Prefs().SetInt(kDailyBuffKey, 1);
    if (adBtn) adBtn->interactable = true;
    if (adBtnText) adBtnText->color = engine::Color::White();
    if (activeText) {
        activeText->color = kGrey;
        activeText->text = InactiveText();
    }
    UpdateReward();
}

engine::Routine DailyReward::CheckNetWork() {
    return services::AfterProbe(
        _url, [this] { FirstCheck(); }, [this] { ShowNetworkError(); });
}

void DailyReward::FirstCheck() {
    // The first claim ever is offered without a date test.
    if (DataManager::time().empty()) {
        enableButton();
        return;
    }
    disableButton();
    StartRoutine(CheckTime());
}

// Keeps the button off while the time is being fetched and runs updateTime only after getTime has
// finished. Without a time manager it goes straight on to updateTime, which then shows the network
// error.
engine::Routine DailyReward::CheckTime() {
    disableButton();
    if (state::TimeManager* time = state::TimeManager::sharedInstance())
        co_await StartRoutine(time->getTime());
    updateTime();
}

void DailyReward::updateTime() {
    // Without a date received in this run nothing is stamped, compared or counted down.
    const state::TimeManager* time = state::TimeManager::sharedInstance();
    if (!time || !time->HasServerDate()) {
        ShowNetworkError();
        return;
    }
    const std::int32_t today = time->getCurrentDateNow();
    // A pending claim is stamped before the comparison below, so its day equals today and the
    // countdown starts instead of the button being enabled again.
    if (DataManager::time() == kStandby) {
        DataManager::date(today);
        DataManager::time(time->_currentTime);
    }
    const std::int32_t claimed = DataManager::date();
    if (claimed < today)
        enableButton();
    else if (claimed == today)
        StartRoutine(DisplayRemainTime());
    // A stored date later than the server's (restored from another device): no claim, no countdown.
}

engine::Routine DailyReward::DisplayRemainTime() {
    const state::TimeManager* time = state::TimeManager::sharedInstance();
    const std::optional<engine::TimeOfDay> now =
        time ? engine::TimeOfDay::Parse(time->_currentTime) : std::nullopt;
    if (!now) {
        ShowNetworkError();
        co_return;
    }
    // At 23:59:58 this gives 2: the label shows 1, then 0, and one second later the chain starts
    // again. At exactly midnight it gives the full day.
    remainingTime = engine::kSecondsPerDay - now->SecondsSinceMidnight();
    while (true) {
        if (remainingTime <= 0) {
            // The server is asked again: a new day offers the claim, the same day counts again.
            RunEnableSteps();
            co_return;
        }
        remainingTime -= 1;
        if (timeLabel) timeLabel->text = engine::DurationText(remainingTime);
        co_await engine::WaitSeconds{1};
    }
}

void DailyReward::enableButton() {
    if (timerButton) timerButton->interactable = true;
    if (getText) getText->color = engine::Color::White();
}

void DailyReward::disableButton() {
    if (timerButton) timerButton->interactable = false;
    if (getText) getText->color = kGreyLabel;
}

// The message takes the countdown's place in timeLabel, and the claim button stays off until a
// later check enables it.
void DailyReward::ShowNetworkError() {
    disableButton();
    if (timeLabel) timeLabel->text = NetworkErrorText(English());
}

}  // namespace lobby
