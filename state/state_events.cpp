#include "state/state_events.h"

namespace state {

// Reached through functions, so a subscription made by another file's static initialiser finds
// the event already built.
engine::Event<PropertyId>& PropertyWriting() {
    static engine::Event<PropertyId> event;
    return event;
}

engine::Event<PropertyId>& PropertyWritten() {
    static engine::Event<PropertyId> event;
    return event;
}

engine::Event<PropertyId>& RefreshRequested() {
    static engine::Event<PropertyId> event;
    return event;
}

engine::Event<>& RefreshAllRequested() {
    static engine::Event<> event;
    return event;
}

engine::Event<CloudStep>& CloudProgress() {
    static engine::Event<CloudStep> event;
    return event;
}

engine::Event<>& CloudSaveAsked() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& CloudLoadAsked() {
    static engine::Event<> event;
    return event;
}

}  // namespace state
