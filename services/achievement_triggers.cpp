/*
 * Reports achievements as the stored totals grow. A subscription at file level listens for
 * property writes, picks the check by property and calls the matching method of GPGSManager. The
 * marker keys in the preferences are only read here; while one is missing, each further write of
 * its total may report the same tier again.
 */
#include <cstdint>
#include <span>

#include "engine/core/event.h"
#include "engine/prefs/prefs.h"
#include "services/gpgs_manager.h"
#include "state/data_manager.h"
#include "state/state_events.h"

namespace services {
namespace {

using state::DataManager;
using state::PropertyId;

// Each marker key is the platform's confirmation: a tier is reported until it has one.
void ReportCrystalAchievements() {
    const double value = DataManager::earnCrystal();
    auto& prefs = engine::Prefs();
    GPGSManager* gpgs = GPGSManager::Instance();
    // Without a manager the report is simply left out; the next write of the total tries again.
    if (!gpgs) return;
    // At most one report per write, lowest first. With 20,000,000,000 earned and no "Million"
    // marker only CompleteMillion is called; the "Billion" branch gets its turn once that marker
    // exists.
    if (value > 99'999'999.0 && !prefs.HasKey("Million"))
        gpgs->CompleteMillion();
    else if (value > 9'999'999'999.0 && !prefs.HasKey("Billion"))
        gpgs->CompleteBillion();
    else if (value > 999'999'999'999.0 && !prefs.HasKey("Trillion"))
        gpgs->CompleteTrillion();
}

// The lowest tier reached without a marker is reported, one per write.
void ReportTierAchievements(PropertyId id) {
    struct Tier {
        std::int32_t at;
        const char* marker;
        void (GPGSManager::*report)();
    };
    using G = GPGSManager;
    // Both lists must stay in ascending order, because the loop below stops at the first tier the
    // value has not reached.
    static const Tier kills[] = {{100, "Kill100", &G::CompleteKill100},
                                 {1000, "Kill1000", &G::CompleteKill1000},
                                 {10000, "Kill10000", &G::CompleteKill10000},
                                 {100000, "Kill100000", &G::CompleteKill100000},
                                 {1000000, "Kill1000000", &G::CompleteKill1000000}};
    static const Tier bosses[] = {{10, "BossKill10", &G::CompleteBossKill10},
                                  {100, "BossKill100", &G::CompleteBossKill100},
                                  {1000, "BossKill1000", &G::CompleteBossKill1000}};
    const bool isKills = id == PropertyId::killMonster;
    const std::int32_t value = isKills ? DataManager::killMonster() : DataManager::killBoss();
    const std::span<const Tier> tiers =
        isKills ? std::span<const Tier>(kills) : std::span<const Tier>(bosses);
    // With 1,500 kills and "Kill100" present, the first tier is passed over, "Kill1000" is
    // reported and the loop ends. With 50 kills it ends at once.
    for (const Tier& t : tiers) {
        if (value < t.at) return;
        if (!engine::Prefs().HasKey(t.marker)) {
            if (G* gpgs = G::Instance()) (gpgs->*t.report)();
            return;
        }
    }
}

// The stored totals that earn an achievement, checked inside their setters for the whole run.
const engine::Subscription reportOnWrite = state::PropertyWritten().Subscribe([](PropertyId id) {
    // This runs within the setter of whichever property was written, so other properties must fall
    // through to the default cheaply.
    switch (id) {
        case PropertyId::earnCrystal:
            ReportCrystalAchievements();
            return;
        case PropertyId::killMonster:
        case PropertyId::killBoss:
            ReportTierAchievements(id);
            return;
        case PropertyId::injury:
            // Tests for 20 or more rather than exactly 20, so a report that brought no marker is
            // repeated on later injuries.
            if (DataManager::injury() >= 20 && !engine::Prefs().HasKey("Die20"))
                if (GPGSManager* gpgs = GPGSManager::Instance()) gpgs->CompleteDie20();
            return;
        default:
            return;
    }
});

}  // namespace
}  // namespace services
