#pragma once

#include "engine/core/event.h"
#include "state/property_table.h"

namespace state {

// What the stored state tells the screens above it. A screen subscribes (from OnCreate, keeping
// the token as a member) and the subscription ends with it; state/ never names a screen. Every
// event is raised on the caller's stack, so a handler's refresh is done before the call returns.

// Around every write of DataManager::Set (and so of every typed setter): before the value is
// stored, and after.
engine::Event<PropertyId>& PropertyWriting();
engine::Event<PropertyId>& PropertyWritten();

// A grant (a coupon, an ad, a debug tool) asks the screen showing this balance to show it again.
engine::Event<PropertyId>& RefreshRequested();
// Every shown statistic again.
engine::Event<>& RefreshAllRequested();

// The cloud save and load as the player sees them: the overlay and its result panels.
enum class CloudStep {
    SaveShown,       // the save overlay appears
    LoadShown,       // the load overlay appears
    Saved,           // the save reached the cloud; the overlay goes
    SaveFailed,      // it did not; the overlay goes
    Loaded,          // a record was applied: the statistics again, the success panel, the overlay goes
    LoadFailed,      // nothing changed; the overlay goes
    RestoreRefused,  // a second support money restore: the failure panel only
    // The local store could not be read (the game runs on a stand-in): the save is refused so the
    // cloud keeps the player's real progress; the failure panel says why.
    SaveRefusedUnreadableStore,
};
engine::Event<CloudStep>& CloudProgress();

// DataManager's save and load hand over to the saved-game transport, which the services layer
// provides by answering these.
engine::Event<>& CloudSaveAsked();
engine::Event<>& CloudLoadAsked();

}  // namespace state
