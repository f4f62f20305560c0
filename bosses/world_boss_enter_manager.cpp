/*
 * Drives the lobby panels that page through a boss's difficulties and decide whether the player
 * may enter. The panel keeps no page or multiple of its own: both live in DataManager, every
 * button handler reads them back from there, and SetDifficulty stores the page before it redraws.
 * setNormal, setHard and setVeryHard are the ways into SetDifficulty, and each adds what its page
 * needs beyond the shared widgets. LoadScene checks MeetsConditions for the stored page, then
 * either loads the arena or, on Very Hard, counts the entry and starts a save.
 */
#include "bosses/world_boss_enter_manager.h"

#include <cmath>

#include "bosses/daily_entry_reset.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/prefs/prefs.h"
#include "state/data_manager.h"

namespace bosses {

using state::DataManager;

namespace {

constexpr int kNormal = 0, kHard = 1, kVeryHard = 2;
constexpr std::uint8_t kMarkedOpacity = 150;

struct ConditionLine {
    const char* english;
    const char* korean;
};

// The lines shown for a page, indexed by 0 to 2 without a check, so the caller must pass a known
// page. They are display text only: MeetsConditions holds the real thresholds, and a change to one
// needs the same change in the other.
const std::vector<ConditionLine>& Conditions(WorldBoss boss, int page) {
    static const std::vector<ConditionLine> kShip[] = {
        {{"HP 250,000,000", "체력 250,000,000"}, {"ATK 80,000", "공격력 80,000"}, {"DEF 20,000", "방어력 20,000"}},
        {{"HP 50,000,000,000", "체력 50,000,000,000"},
         {"ATK 500,000", "공격력 500,000"},
         {"DEF 100,000", "방어력 100,000"}},
        {{"HP 50,000,000,000,000", "체력 50,000,000,000,000"},
         {"ATK 5,000,000", "공격력 5,000,000"},
         {"DEF 1,500,000", "방어력 1,500,000"},
         {"Critical Damage Over 100,000", "치명타 데미지 100,000이상 "}},
    };
    static const std::vector<ConditionLine> kRoid[] = {
        {{"HP 10,000,000,000", "체력 10,000,000,000"}, {"DEF 50,000", "방어력 50,000"}, {"ATK 200,000", "공격력 200,000"}},
        {{"HP 1,000,000,000,000", "체력 1,000,000,000,000"},
         {"DEF 500,000", "방어력 500,000"},
         {"ATK 2,000,000", "공격력 2,000,000"}},
        {{"Command Ship Very Hard Cleared more than 100 times", "커맨드 쉽 베리하드 100회 이상 클리어"}},
    };
    return (boss == WorldBoss::CommandShip ? kShip : kRoid)[page];
}

// Besides building the string, the English branch sets the widget's font size to 10; the Korean
// branch leaves the size as it is. That is why the widget itself is passed in.
std::string FeeText(std::int64_t fee, bool english, engine::Text& text) {
    if (!english) return "클리어시 " + std::to_string(fee) + "소모";
    text.fontSize = 10;
    return std::to_string(fee) + " Clear after consumption";
}

// These three helpers skip a handle that resolves to nothing, so a panel that lacks a widget still
// shows the rest.
void Enable(const engine::Handle<engine::Image>& image, bool on) {
    if (auto* i = image.Get()) i->SetEnabled(on);
}
void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (engine::Object* p = o.Get()) p->SetActive(on);
}
void Write(const engine::Handle<engine::Text>& t, const std::string& text) {
    if (auto* p = t.Get()) p->text = text;
}

}  // namespace

const engine::MethodTable& WorldBossEntryPanel::Methods() const {
    // The qualified Behaviour::Methods() call reaches the base table rather than this override,
    // and the new names are added on top of it. The strings are what callers by name use, so they
    // must keep their spelling, the lower-case setNormal included.
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("Prev", &WorldBossEntryPanel::Prev)
                                             .Add("Next", &WorldBossEntryPanel::Next)
                                             .Add("MultipleDown", &WorldBossEntryPanel::MultipleDown)
                                             .Add("MultipleUp", &WorldBossEntryPanel::MultipleUp)
                                             .Add("LoadScene", &WorldBossEntryPanel::LoadScene)
                                             .Add("setNormal", &WorldBossEntryPanel::setNormal)
                                             .Add("setHard", &WorldBossEntryPanel::setHard)
                                             .Add("setVeryHard", &WorldBossEntryPanel::setVeryHard)
                                             .Add("UpdateRewardText", &WorldBossEntryPanel::UpdateRewardText);
    return t;
}

void WorldBossEntryPanel::OnStart() {
    // For each owned drop, shows the mark and sets the item image to an alpha of 150/255, about
    // 0.59. Drops not owned keep the look the scene gave them. The std::get throws unless the
    // property holds a bool, so a drop list may name only bool flags.
    for (const OwnedMark& m : OwnedMarks()) {
        if (!std::get<bool>(DataManager::Get(m.flag))) continue;
        if (auto* t = m.mark->Get()) t->SetEnabled(true);
        if (auto* i = m.image->Get()) i->color = i->color.WithAlpha(static_cast<float>(kMarkedOpacity) / 255.0f);
    }
}

// Redraws the stored page each time the panel is enabled, then listens for the daily reset. The
// callback rewrites the entry count only on Very Hard, the one page that shows it.
void WorldBossEntryPanel::OnEnable() {
    ShowPage(StoredDifficulty(boss_));
    entriesWritten_ = DailyEntryReset::CountsZeroed().Subscribe([this] {
        if (StoredDifficulty(boss_) == kVeryHard) WriteEntries();
    });
}

void WorldBossEntryPanel::OnDestroy() {
    // The callback captures this, so the subscription must not outlive the panel.
    entriesWritten_ = {};
}

// A stored value outside 0 to 2 changes nothing, which keeps it from reaching the arrays
// SetDifficulty indexes by page.
void WorldBossEntryPanel::ShowPage(int page) {
    switch (page) {
        case kNormal:
            return setNormal();
        case kHard:
            return setHard();
        case kVeryHard:
            return setVeryHard();
        default:
            return;
    }
}

// Paging stops at the ends instead of wrapping: Prev does nothing on Normal, and Next does nothing
// on Very Hard.
void WorldBossEntryPanel::Prev() {
    const int page = StoredDifficulty(boss_);
    if (page == kVeryHard) setHard();
    else if (page == kHard) setNormal();
}

void WorldBossEntryPanel::Next() {
    const int page = StoredDifficulty(boss_);
    if (page == kNormal) setHard();
    else if (page == kHard) setVeryHard();
}

// Stores the page and switches every widget that depends on it. Each page-bound widget is set on
// or off explicitly, so the result does not depend on the page shown before. The page must be 0 to
// 2, since it indexes kNames and the condition lists.
void WorldBossEntryPanel::SetDifficulty(int page) {
    if (boss_ == WorldBoss::CommandShip)
        DataManager::crtCommandShipDifficulty(page);
    else
        DataManager::crtBattleRoidDifficulty(page);
    const bool english = DataManager::isEnglish();
    Enable(normalImg, page == kNormal);
    Enable(hardImg, page == kHard);
    Enable(veryHardImg, page == kVeryHard);
    Show(normalDropItemPanel, page == kNormal);
    Show(hardDropItemPanel, page == kHard);
    Show(veryHardItemPanel, page == kVeryHard);
    static const char* const kNames[] = {"Normal", "Hard", "Very Hard"};
    Write(difficulty, kNames[page]);
    Show(normalFirstClearReward, page == kNormal);
    Show(hardFirstClearReward, page == kHard);
    Show(veryHardFirstClearReward, page == kVeryHard);
    Show(needStone, page != kNormal);
    Show(boostPanel, page == kVeryHard);
    if (auto* t = enterCount.Get()) t->SetEnabled(page == kVeryHard);
    std::string lines;
    for (const ConditionLine& line : Conditions(boss_, page)) {
        if (!lines.empty()) lines += "\n";
        lines += english ? line.english : line.korean;
    }
    Write(enterCondition, lines);
    Write(clearCountText, std::to_string(WorldBossClears(boss_, page)));
}

void WorldBossEntryPanel::setNormal() {
    SetDifficulty(kNormal);
}

void WorldBossEntryPanel::setHard() {
    SetDifficulty(kHard);
    // The Hard fee ignores the multiple, so 1 is passed.
    if (auto* t = needStoneText.Get()) t->text = FeeText(WorldBossFee(boss_, kHard, 1), DataManager::isEnglish(), *t);
}

// The entry count, the multiple and the rewards appear on this page alone, so they are filled in
// here and not in SetDifficulty.
void WorldBossEntryPanel::setVeryHard() {
    SetDifficulty(kVeryHard);
    WriteEntries();
    UpdateRewardText();
}

void WorldBossEntryPanel::WriteEntries() {
    const std::string used = std::to_string(boss_ == WorldBoss::CommandShip ? DataManager::worldBoss1EnterCount()
                                                                            : DataManager::worldBoss2EnterCount());
    // The limit is written out as 5 in the text, so a change to kDailyEntries needs one here too.
    Write(enterCount, (DataManager::isEnglish() ? "Daily admission " : "일일 입장 횟수 ") + used + "/5");
}

// Rewrites all that depends on the stored multiple m; both multiple buttons call it after storing
// the new value. For the Command Ship at m = 3 the rubies are (90,000 + 40,000) * 1.5 = 195,000,
// the blue rubies read "20+10" and the golden box bonus is 40%. At m = 1 both bonuses are 0.
void WorldBossEntryPanel::UpdateRewardText() {
    const std::int64_t m = StoredMultiple(boss_);
    const bool ship = boss_ == WorldBoss::CommandShip;
    const bool english = DataManager::isEnglish();
    Write(boostNumText, std::to_string(m));
    // Ten ruby crates with every player's ruby bonus of 1.5.
    const double rubies = static_cast<double>(ship ? m * 30000 + 40000 : m * 50000 + 70000) * 1.5;
    Write(rubyText, std::to_string(static_cast<std::int64_t>(std::nearbyint(rubies))));
    Write(blueRubyText, ship ? "20+" + std::to_string(5 * m - 5) : "30+" + std::to_string(10 * m - 10));
    if (auto* t = needStoneText.Get()) t->text = FeeText(WorldBossFee(boss_, kVeryHard, static_cast<std::int32_t>(m)), english, *t);
    Write(goldenBoxText, std::string(english ? "Golden box drop rate + " : "골든박스 등장 확률 + ") +
                             std::to_string(20 * m - 20) + "%");
}

// The multiple moves by one and stops at 1 here and at kMaxMultiple in MultipleUp; at the limit
// nothing is stored or redrawn.
void WorldBossEntryPanel::MultipleDown() {
    const std::int32_t m = StoredMultiple(boss_);
    if (m == 1) return;
    if (boss_ == WorldBoss::CommandShip)
        DataManager::worldBossMultiple(m - 1);
    else
        DataManager::worldBoss2Multiple(m - 1);
    UpdateRewardText();
}

void WorldBossEntryPanel::MultipleUp() {
    const std::int32_t m = StoredMultiple(boss_);
    if (m == kMaxMultiple) return;
    if (boss_ == WorldBoss::CommandShip)
        DataManager::worldBossMultiple(m + 1);
    else
        DataManager::worldBoss2Multiple(m + 1);
    UpdateRewardText();
}

bool WorldBossEntryPanel::MeetsConditions(int page) const {
    const double hp = DataManager::hp();
    const std::int64_t def = DataManager::def(), atk = DataManager::atk();
    const std::int64_t stones = DataManager::mysticTicket();
    // Zero on Normal and independent of the multiple on Hard, so a high multiple raises the stones
    // needed on Very Hard only.
    const std::int64_t fee = WorldBossFee(boss_, page, StoredMultiple(boss_));
    if (boss_ == WorldBoss::CommandShip) {
        switch (page) {
            case kNormal:
                // For whole hit points, "> 249,999,999" is the 250,000,000 the panel shows.
                return hp > 249'999'999 && def >= 20'000 && atk >= 80'000;
            case kHard:
                return hp > 49'999'999'999 && def >= 100'000 && atk >= 500'000 && stones >= fee;
            case kVeryHard:
                return hp >= 50'000'000'000'000 && def >= 1'500'000 && atk >= 5'000'000 &&
                       DataManager::criticalDamage() >= 100'000 && stones >= fee &&
                       DataManager::worldBoss1EnterCount() <= kDailyEntries - 1;
            default:
                return false;
        }
    }
    switch (page) {
        case kNormal:
            return hp > 9'999'999'999 && def >= 50'000 && atk >= 200'000;
        case kHard:
            return hp >= 1'000'000'000'000 && def >= 500'000 && atk >= 2'000'000 && stones >= fee;
        case kVeryHard:
            // This page looks at no statistics: it asks for 100 Very Hard clears of the Command
            // Ship, the stones and a free entry.
            return DataManager::worldBossVeryHardClear() >= 100 && stones >= fee &&
                   DataManager::worldBoss2EnterCount() <= kDailyEntries - 1;
        default:
            return false;
    }
}

void WorldBossEntryPanel::LoadScene() {
    const int page = StoredDifficulty(boss_);
    if (page < kNormal || page > kVeryHard) return;
    if (!MeetsConditions(page)) {
        Show(CantEnterMessage, true);
        return;
    }
    // Normal and Hard have no entry count, so nothing is stored before the scene loads.
    if (page != kVeryHard) {
        object().world().LoadScene(index);
        return;
    }
    const bool ship = boss_ == WorldBoss::CommandShip;
    // The count goes up before SaveDataToJson is called, so that the save can include the spent
    // entry. SaturatingAdd stops at the type's maximum instead of overflowing.
    if (ship)
        DataManager::worldBoss1EnterCount(engine::SaturatingAdd(DataManager::worldBoss1EnterCount(), 1));
    else
        DataManager::worldBoss2EnterCount(engine::SaturatingAdd(DataManager::worldBoss2EnterCount(), 1));
    // Tells the two bosses apart, 1 for the Command Ship and 2 for the Battle Roid, and has to be
    // set before the save begins.
    engine::Prefs().SetInt("saveKey", ship ? 1 : 2);
    if (DataManager* data = DataManager::instance()) data->SaveDataToJson();
}

// Makes one OwnedMark per drop, for example {PropertyId::ownGun, &owningGun, &gunImg}. The
// pointers lead into this panel's own members, so the list is valid only while the panel lives.
#define QX_DROP_MARK(flag, mark, image) {state::PropertyId::flag, &mark, &image},

std::vector<WorldBossEntryPanel::OwnedMark> WorldBossEnterManager::OwnedMarks() {
    return {QX_COMMAND_SHIP_DROPS(QX_DROP_MARK)};
}

std::vector<WorldBossEntryPanel::OwnedMark> WorldBos2EnterManager::OwnedMarks() {
    return {QX_BATTLE_ROID_DROPS(QX_DROP_MARK)};
}

#undef QX_DROP_MARK

}  // namespace bosses
