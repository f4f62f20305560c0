/*
 * Runs the temple's entry panel. OnStart swaps in the English texts once, OnEnable refreshes the
 * day's count at each opening, and Enter either refuses or counts the entry and loads the scene.
 * The count lives in DataManager, so it outlasts the panel.
 */
#include "modes/temple_enter_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/text/number_text.h"
#include "lobby/shop_looks.h"
#include "scenes/scene_index.h"
#include "state/data_manager.h"

namespace modes {

using lobby::WriteText;
using state::DataManager;

namespace {

// A negative count from a damaged or restored record counts as no entry used.
std::int32_t EntriesUsed() {
    return std::max(DataManager::templeEnterCount(), 0);
}

}  // namespace

const engine::MethodTable& TempleEnterManager::Methods() const {
    // Registers Enter on top of the base class's methods, so a button can be bound to it by name.
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("Enter", &TempleEnterManager::Enter);
    return t;
}

void TempleEnterManager::OnStart() {
    if (!DataManager::isEnglish()) return;
    // Pairs a text field of the panel with its words, so one loop can fill them; enterCount is
    // left out because OnEnable writes it.
    struct Line {
        TextRef TempleEnterManager::*field;
        const char* text;
    };
    static constexpr Line kEnglish[] = {
        {&TempleEnterManager::title, "Golem Temple"},
        {&TempleEnterManager::exp, "It is an ancient golem planet."},
        {&TempleEnterManager::condition, "Entry Condition"},
        {&TempleEnterManager::conditionExp, "Stage5(Meadow planet2) Clear"},
        {&TempleEnterManager::planetInfo, "Map Info"},
        {&TempleEnterManager::commonTitle, "Common Monster"},
        {&TempleEnterManager::commonExp, "HP : 5,000,000\nATK : 15,000\nDEF : 8,000"},
        {&TempleEnterManager::bossTitle, "Boss Monster"},
        {&TempleEnterManager::bossExp, "HP : 40,000,000\nATK : 25,000\nDEF : 15,000"},
        {&TempleEnterManager::getTitle, "Resource"},
        {&TempleEnterManager::cantEnterTitle, "Daily entry exceeded"},
        {&TempleEnterManager::cantEnterOk, "OK"},
        {&TempleEnterManager::enter, "Enter"},
    };
    for (const Line& line : kEnglish) WriteText(this->*line.field, line.text);
}

void TempleEnterManager::OnEnable() {
    const char* caption = DataManager::isEnglish() ? "Daily admission " : "일일 입장 횟수 ";
    WriteText(enterCount, caption + engine::IntegerText(DataManager::templeEnterCount()) + "/" + engine::IntegerText(kTempleEntriesPerDay));
}

void TempleEnterManager::Enter() {
    // The stored count may come from a restored record: five or more used closes the day.
    if (!DataManager::boss5() || EntriesUsed() >= kTempleEntriesPerDay) {
        // A refusal leaves the count as it was.
        lobby::ShowObject(cantMessage);
        return;
    }
    // Starting from EntriesUsed also repairs a negative record: -3 counts as 0 and is stored as 1.
    // With 4 used, this stores 5 and the next press is refused.
    DataManager::templeEnterCount(EntriesUsed() + 1);
    object().world().LoadScene(scenes::kTemple);
}

}  // namespace modes
