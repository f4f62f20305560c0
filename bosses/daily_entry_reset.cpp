/*
 * Resets the daily entry counts in a chain started by OnEnable: a reachability probe, then
 * CheckTime waiting for the server date, then ApplyServerDate comparing it with the stored one.
 * The stored date lives in DataManager, so all instances share it.
 */
#include "bosses/daily_entry_reset.h"

#include "engine/core/component_types.h"
#include "services/reachability_probe.h"
#include "state/data_manager.h"
#include "state/time_manager.h"

namespace bosses {

using state::DataManager;

DailyEntryReset::DailyEntryReset() : _url(services::ReachabilityProbe::DefaultUrl()) {}

void DailyEntryReset::OnEnable() {
    // The routines end when the object is switched off; what a pass already did stands.
    StartRoutine(services::AfterProbe(
        _url, [this] { StartRoutine(CheckTime()); }, [] {}));
}

engine::Routine DailyEntryReset::CheckTime() {
    if (state::TimeManager* time = state::TimeManager::sharedInstance()) {
        co_await StartRoutine(time->getTime());
        // Looked up again: the wait may outlive the service.
        if (state::TimeManager* after = state::TimeManager::sharedInstance(); after && after->HasServerDate())
            ApplyServerDate(after->getCurrentDateNow());
    }
}

void DailyEntryReset::ApplyServerDate(std::int32_t today) {
    if (today <= 0) return;
    // On the first pass the stored date becomes today, so the test below fails and the counts stay
    // as they are.
    if (DataManager::resetDate() == 0) DataManager::resetDate(today);
    // YYYYMMDD numbers order like the calendar, even over a month's end: a day ending in 0131 is
    // below one ending in 0201.
    if (DataManager::resetDate() < today) {
        DataManager::worldBoss1EnterCount(0);
        DataManager::worldBoss2EnterCount(0);
        DataManager::templeEnterCount(0);
        DataManager::resetDate(today);
        // Raised last, so listeners already read zero counts and the new date.
        CountsZeroed().Raise();
    }
}

engine::Event<>& DailyEntryReset::CountsZeroed() {
    static engine::Event<> zeroed;
    return zeroed;
}

QX_COMPONENT_TYPE(WorldBossEnterReset, "WorldBossEnterReset", &engine::NoFields);
QX_COMPONENT_TYPE(EnterReset, "EnterReset", &engine::NoFields);

}  // namespace bosses
