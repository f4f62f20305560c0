/*
 * Carries out cloud saves, cloud loads and support restores for DataManager. Saves and loads are
 * only requested here by raising events; a finished load comes back through LoadCompletion, which
 * validates the text before applying it. Restore reads the same record format and picks one of
 * three actions by its type. Progress is reported through CloudProgress, and each load or restore
 * that raises LoadShown here ends with FinishLoad.
 */
#include <string>

#include "engine/log.h"
#include "engine/math/checked.h"
#include "engine/prefs/prefs.h"
#include "state/data_json.h"
#include "state/data_manager.h"
#include "state/state_events.h"

namespace state {
namespace {

// Shows the outcome of a load or restore; the overlay is hidden last on every path.
void FinishLoad(bool success) {
    CloudProgress().Raise(success ? CloudStep::Loaded : CloudStep::LoadFailed);
}

void ShowLoadScreen() {
    CloudProgress().Raise(CloudStep::LoadShown);
}

}  // namespace

// The transport (services/play_cloud_data_manager.cpp) answers the request: it checks the
// network, builds the record and reports its failures itself.
void DataManager::SaveDataToJson() {
    // Raised before the request, so this step comes ahead of those the transport reports while
    // answering.
    CloudProgress().Raise(CloudStep::SaveShown);
    CloudSaveAsked().Raise();
}

void DataManager::LoadPlayDataFromJson() {
    CloudLoadAsked().Raise();
}

const engine::MethodTable& DataManager::Methods() const {
    // Linked to the Behaviour table so that the base class's methods can still be found by name.
    // The strings are what callers use, so renaming a method must not change them.
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("SaveDataToJson", &DataManager::SaveDataToJson)
                                             .Add("LoadPlayDataFromJson", &DataManager::LoadPlayDataFromJson);
    return t;
}

void DataManager::LoadCompletion(const std::string& dataToLoad, bool readSucceeded) {
    if (!readSucceeded) {
        FinishLoad(false);
        return;
    }
    std::string problem;
    std::optional<DataJson> record = ReadRecord(dataToLoad, &problem);
    if (!record) {
        engine::LogWarning("Cloud load refused: " + problem);
        FinishLoad(false);
        return;
    }
    // With version 363, a record marked 363 or lower is accepted and 364 is refused. A record
    // without `_version` reads as 0 and passes.
    if (record->_version > version) {
        engine::LogWarning("Cloud load refused: record version " + std::to_string(record->_version) +
                           " is newer than " + std::to_string(version));
        FinishLoad(false);
        return;
    }
    ApplyRecord(*record);
    FinishLoad(true);
}

void DataManager::Restore(const std::string& json) {
    std::string problem;
    std::optional<DataJson> record = ReadRecord(json, &problem);
    if (!record) {
        engine::LogWarning("Support restore ignored: " + problem);
        return;
    }
    // The match is exact and case-sensitive. A record of another type changes nothing and raises
    // no progress step.
    if (record->_restoreType == "Money")
        DebugMoney(*record);
    else if (record->_restoreType == "Init")
        DebugInit();
    else if (record->_restoreType == "Whole")
        DebugLoad(*record);
}

void DataManager::DebugMoney(const DataJson& dataJson) {
    auto& prefs = engine::Prefs();
    // The flag allows one money restore until DebugInit clears it. The check comes before the load
    // screen is shown, so a refusal reports only RestoreRefused.
    if (prefs.GetInt("restored", 0) != 0) {
        CloudProgress().Raise(CloudStep::RestoreRefused);
        return;
    }
    ShowLoadScreen();
    using engine::SaturatingAdd;
    // The record's balances are amounts to add, not new totals: a cosmic of 100 with 50 in the
    // record becomes 150, and earnCosmic also grows by 50. This is why a repeat must be blocked,
    // unlike in DebugLoad, where the fields follow their load rules.
    crystal(crystal() + dataJson._crystal);
    cosmic(SaturatingAdd(cosmic(), dataJson._cosmic));
    ruby(SaturatingAdd(ruby(), dataJson._ruby));
    blueRuby(SaturatingAdd(blueRuby(), dataJson._blueRuby));
    steel(SaturatingAdd(steel(), dataJson._steel));
    mysticTicket(SaturatingAdd(mysticTicket(), dataJson._mysticTicket));
    // The lifetime totals take the granted balances, not the record's own totals.
    earnCrystal(earnCrystal() + dataJson._crystal);
    earnCosmic(SaturatingAdd(earnCosmic(), dataJson._cosmic));
    earnRuby(SaturatingAdd(earnRuby(), dataJson._ruby));
    earnBlueRuby(SaturatingAdd(earnBlueRuby(), dataJson._blueRuby));
    earnSteel(SaturatingAdd(earnSteel(), dataJson._steel));
    prefs.SetInt("restored", 1);
    FinishLoad(true);
}

// Resets no balances: it only clears the "restored" flag, so that another "Money" record can be
// applied.
void DataManager::DebugInit() {
    ShowLoadScreen();
    engine::Prefs().SetInt("restored", 0);
    FinishLoad(true);
}

// Uses the same rules as a cloud load, so a RaiseOnly field keeps a larger stored value even in a
// whole restore. The "restored" flag is not checked here.
void DataManager::DebugLoad(const DataJson& dataJson) {
    ShowLoadScreen();
    ApplyRecord(dataJson);
    FinishLoad(true);
}

}  // namespace state
