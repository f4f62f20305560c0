/*
 * Turns activation and enabling into life-cycle calls, and passes a behaviour's delayed calls and
 * routines to its object's world. SetEnabled and the activation handlers share the life flags, so
 * whichever acts first runs a hook and the other skips it. The first enable also queues the
 * behaviour's start through AfterEnable.
 */
#include "engine/core/component.h"

#include <set>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/log.h"

namespace engine {

Component::~Component() {
    // The anchor is shared and can outlive the component, so this tells its remaining holders that
    // the component is gone.
    anchor_->alive = false;
}

Transform& Component::transform() const {
    return object_->transform();
}
const std::string& Component::name() const {
    return object_->Name();
}

void Component::SetEnabled(bool enabled) {
    if (HasFlag(kFlagEnabled) == enabled) return;
    SetFlag(kFlagEnabled, enabled);
    // Before creation or on an inactive object only the flag changes; HandleActivated reads it
    // later.
    if (!HasFlag(kFlagCreated) || !object_->ActiveInHierarchy()) return;
    if (enabled && !HasFlag(kFlagEnableCalled)) {
        // Set before the hook, so a SetEnabled(false) made inside OnEnable still gets its
        // OnDisable.
        SetFlag(kFlagEnableCalled, true);
        OnEnable();
        AfterEnable();
    } else if (!enabled && HasFlag(kFlagEnableCalled)) {
        SetFlag(kFlagEnableCalled, false);
        OnDisable();
    }
}

void Component::HandleActivated() {
    if (HasFlag(kFlagDestroyRequested)) return;
    if (!HasFlag(kFlagCreated)) {
        SetFlag(kFlagCreated, true);
        OnCreate();
    }
    // Tested after OnCreate, which may have disabled the component, deactivated its object, or
    // already had it enabled through SetEnabled.
    if (object_->ActiveInHierarchy() && HasFlag(kFlagEnabled) && !HasFlag(kFlagEnableCalled) && !HasFlag(kFlagDestroyRequested)) {
        SetFlag(kFlagEnableCalled, true);
        OnEnable();
        AfterEnable();
    }
}

void Component::HandleDeactivated() {
    // Routines stop even if the behaviour is disabled, so this comes before the flag test.
    if (IsBehaviour()) object_->world().StopRoutines(static_cast<Behaviour&>(*this));
    if (HasFlag(kFlagEnableCalled)) {
        SetFlag(kFlagEnableCalled, false);
        OnDisable();
    }
}

const std::string& InternMethodName(std::string_view name) {
    // Never freed: delayed calls of any world may point into it until the process ends.
    static auto* names = new std::set<std::string, std::less<>>();
    auto it = names->find(name);
    if (it == names->end()) it = names->emplace(name).first;
    return *it;
}

Behaviour::~Behaviour() = default;

void Behaviour::AfterEnable() {
    if (!HasFlag(kFlagStarted)) object().world().QueueStart(this);
}

void Behaviour::Invoke(std::string_view method, float seconds) {
    if (DestroyRequested()) return;
    // An unknown name is refused now, not when the call falls due.
    if (!Methods().Find(method)) {
        LogError("Invoke: no method '" + std::string(method) + "' on " + name());
        return;
    }
    // The caller's text may be gone by then, so the call keeps a pointer to the interned copy,
    // which a set never moves.
    object().world().ScheduleCall(this, &InternMethodName(method), seconds);
}

void Behaviour::CancelInvoke() {
    object().world().CancelCalls(this);
}

void Behaviour::CancelInvoke(std::string_view method) {
    if (!method.empty()) object().world().CancelCalls(this, method);
}

bool Behaviour::IsInvoking(std::string_view method) const {
    return object().world().HasCall(this, method);
}

RoutineRef Behaviour::StartRoutine(Routine routine) {
    return object().world().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(const RoutineRef& routine) {
    object().world().StopRoutine(routine);
}

void Behaviour::StopAllRoutines() {
    object().world().StopRoutines(*this);
}

bool Behaviour::CallMethod(std::string_view method, const MethodArg& arg) {
    if (const auto* fn = Methods().Find(method)) {
        (*fn)(*this, arg);
        return true;
    }
    LogError("no method '" + std::string(method) + "' on " + name());
    return false;
}

const MethodTable& Behaviour::Methods() const {
    static const MethodTable empty;
    return empty;
}

}  // namespace engine
