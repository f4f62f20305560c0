/*
 * Looks up a boss by its number in a fixed table and writes its statistics, or a set of dashes,
 * into a details panel. ShowStat takes the path: an unknown number ends it, an undefeated boss
 * goes to BlankInfo, and a defeated one gets the full text. Both outcomes build their text through
 * Description, which depends only on its arguments and the table, while the defeated flag and the
 * language come from DataManager.
 */
#include "lobby/show_boss_stat.h"

#include <array>

#include "state/data_manager.h"

namespace lobby {
namespace {

using state::PropertyId;

// Every value is shown as written here, blanks included.
struct BossEntry {
    // Matched by value and not by position in the table, because the numbers jump from 20 to 101.
    // It must be unique: Find returns the first match.
    std::int32_t index;
    // Names the stored flag that Defeated reads; the property has to hold a bool, the type
    // std::get asks for.
    PropertyId defeated;
    // The two health texts carry their own label and are shown whole. Attack, defence and delay
    // are bare values that get a label in Description.
    const char* hpEnglish;
    const char* hpKorean;
    const char* attack;
    const char* defence;
    const char* attackDelay;
    // Both amounts are shown without a label, behind blanks and a colon, on the last two lines of
    // the text.
    const char* firstAmount;
    const char* secondAmount;
};

// clang-format off
constexpr std::array<BossEntry, 26> kBosses = {{
    {1, PropertyId::boss1, "HP : 50,000 ", "체력 : 50,000 ", "700", "200", "2", "3,000A", "5"},
    {2, PropertyId::boss2, "HP : 200000 ", "체력 : 200000 ", "2,000", "800", "2", "1,500B", "5"},
    {3, PropertyId::boss3, "HP : 2,000,000 ", "체력 : 2,000,000 ", "6,000", "3,000", "2", "1,500C", "15"},
    {4, PropertyId::boss4, "HP : 7,000,000 ", "체력 : 7,000,000 ", "10,000", "4,000", "2", "7,000C", "40"},
    {5, PropertyId::boss5, "HP : 20,000,000 ", "체력 : 20,000,000 ", "17,000", "6,000", "2", "2,000D", "60"},
    {6, PropertyId::boss6, "HP : 30,000,000 ", "체력 : 30,000,000 ", "15,000", "5,000", "0.5", "5,000D", "80"},
    {7, PropertyId::boss7, "HP : 100,000,000 ", "체력 : 100,000,000 ", "120,000", "10,000", "3", "3,000E", "150"},
    {8, PropertyId::boss8, "HP : 300,000,000 ", "체력 : 300,000,000 ", "200,000", "20,000", "3", "1,000F", "220"},
    {9, PropertyId::boss9, "HP : 500,000,000 ", "체력 : 500,000,000 ", "350,000", "30,000", "3", "3,000F", "250"},
    {10, PropertyId::boss10, "HP : 1,500,000,000 ", "체력 : 1,500,000,000 ", "2,200,000", "40,000", "2.5", "2,500G", "450"},
    {11, PropertyId::boss11, "HP : 2,800,000,000 ", "체력 : 2,800,000,000 ", "7,800,000", "45,000", "4.0", "8,000G", "1000"},
    {12, PropertyId::boss12, "HP : 7,000,000,000 ", "체력 : 7,000,000,000 ", "22,000,000", "100,000", "3.0", "2,000H", "1500"},
    {13, PropertyId::boss13, "HP : 1,000,000,000 ", "체력 : 1,000,000,000 ", "800,000", "35,000", "2.0", "7,500F", "300"},
    {14, PropertyId::boss14, "HP : 35,000,000,000 ", "체력 : 35,000,000,000 ", "115,000,000", "4,000,000", "2.5", "9,000I", "10000"},
    {15, PropertyId::boss15, "HP : 100,000,000,000 ", "체력 : 100,000,000,000 ", "350,000,000", "5,500,000", "2.5", "3,500J", "30000"},
    {16, PropertyId::boss16, "HP : 540,000,000,000 ", "체력 : 540,000,000,000 ", "1,500,000,000", "20,000,000", "1.5", "3,000K", "100000"},
    {17, PropertyId::boss17, "HP : 3,800,000,000,000 ", "체력 : 3,800,000,000,000 ", "4,200,000,000", "40,000,000", "1.5", "5,000L", "250000"},
    {18, PropertyId::boss18, "HP : 15,000,000,000,000 ", "체력 : 15,000,000,000,000 ", "24,000,000,000", "30,000,000", "2.5", "4,000M", "400000"},
    {19, PropertyId::boss19, "HP : 90,000,000,000,000 ", "체력 : 90,000,000,000,000 ", "100,000,000,000", "100,000,000", "2.8", "3,000N", "650000"},
    {20, PropertyId::boss20, "HP : 500,000,000,000,000", "체력 : 500,000,000,000,000 ", "300,000,000,000", "200,000,000", "2.0", "2,700O", "1,000,000"},
    {101, PropertyId::worldBoss1, "HP : 3,000,000,000 ", "체력 : 3,000,000,000 ", "20,000", "10,000", "0.5~15", "5,000G", "1000"},
    {102, PropertyId::worldBoss1Hard, "HP : 100,000,000,000", "체력 : 100,000,000,000 ", "2,000,000", "5,000,000", "0.5~15", "1,000K", "50000"},
    {103, PropertyId::worldBoss2, "HP : 40,000,000,000", "체력 : 40,000,000,000 ", "5,000,000", "2,000,000", "2", "1,200I", "10000"},
    {104, PropertyId::worldBoss2Hard, "HP : 8,000,000,000,000", "체력 : 8,000,000,000,000 ", "5,000,000,000", "30,000,000", "1.5", "2,000M", "500000"},
    {105, PropertyId::worldBoss1VeryHard, "HP : 1000 trillion", "체력 : 1000조", "10,000,000,000", "500,000,000", "1.5", "3,000O", "10,000,000"},
    {106, PropertyId::worldBoss2VeryHard, "HP : 6 scene", "체력 : 6경", "100,000,000,000", "5,000,000,000", "1.5", "9,000P", "25,000,000"},
}};
// clang-format on

const BossEntry* Find(std::int32_t bossIndex) {
    // A linear search is enough for 26 entries. The pointer returned refers to the constant table,
    // so it stays valid for the whole run.
    for (const BossEntry& boss : kBosses)
        if (boss.index == bossIndex) return &boss;
    return nullptr;
}

// Puts the six parts on lines of their own, with one empty line between the delay and the first
// amount. Boss 1 in English ends with "ATK Delay : 2", an empty line, "   : 3,000A" and "   : 5".
std::string Join(const std::string& hp, const std::string& attack, const std::string& defence,
                 const std::string& delay, const std::string& first, const std::string& second) {
    return hp + "\n" + attack + "\n" + defence + "\n" + delay + "\n\n" + first + "\n" + second;
}

}  // namespace

const engine::MethodTable& ShowBossStat::Methods() const {
    // Built once on top of the base class's table. Description and Defeated take arguments and are
    // not entered, so only the two panel actions can be reached by name.
    static const engine::MethodTable table = engine::MethodTable(&Behaviour::Methods())
                                                 .Add("ShowStat", &ShowBossStat::ShowStat)
                                                 .Add("BlankInfo", &ShowBossStat::BlankInfo);
    return table;
}

bool ShowBossStat::Defeated(std::int32_t bossIndex) {
    const BossEntry* boss = Find(bossIndex);
    // The null test comes first, so an unknown number gives false without reading a property.
    return boss && std::get<bool>(state::DataManager::Get(boss->defeated));
}

// The caller passes the defeated state in, so either form of the text can be had for a listed boss
// whatever is stored.
std::optional<std::string> ShowBossStat::Description(std::int32_t bossIndex, bool defeated, bool english) {
    const BossEntry* boss = Find(bossIndex);
    if (!boss) return std::nullopt;
    const std::string amount = "   : ";
    if (!defeated) {
        // Nothing from the boss's entry is used here, so the dashes are the same for each listed
        // boss.
        return english ? Join("HP : - ", "ATK : -", "DEF : -", "ATK Delay : -", amount + "-", amount + "-")
                       : Join("체력 : - ", "공격력 : -", "방어력 : -", "공격 딜레이 : -", amount + "-",
                              amount + "-");
    }
    // Copied into std::string because two plain character pointers cannot be joined with +.
    const std::string attack = boss->attack, defence = boss->defence, delay = boss->attackDelay;
    const std::string first = amount + boss->firstAmount, second = amount + boss->secondAmount;
    return english ? Join(boss->hpEnglish, "ATK : " + attack, "DEF : " + defence, "ATK Delay : " + delay,
                          first, second)
                   : Join(boss->hpKorean, "공격력 : " + attack, "방어력 : " + defence,
                          "공격 딜레이 : " + delay, first, second);
}

void ShowBossStat::ShowStat() {
    if (!Find(bossIndex)) return;  // an entry the dictionary does not know opens nothing
    if (!Defeated(bossIndex)) {
        BlankInfo();
        return;
    }
    const bool english = state::DataManager::isEnglish();
    if (engine::Object* panel = UI.Get()) panel->SetActive(true);
    // Find succeeded above, so Description returns a text and the dereference holds.
    if (bossText) bossText->text = *Description(bossIndex, true, english);
}

// Opens the panel even for an unknown number, unlike ShowStat, which leaves the panel as it was.
void ShowBossStat::BlankInfo() {
    if (engine::Object* panel = UI.Get()) panel->SetActive(true);
    // Any listed boss gives the dashes; the first one stands in for an unknown index.
    const std::int32_t index = Find(bossIndex) ? bossIndex : kBosses.front().index;
    // Either choice of index is in the table, so the optional holds a value.
    if (bossText) bossText->text = *Description(index, false, state::DataManager::isEnglish());
}

}  // namespace lobby
