/*
 * Represents a running effect as a flag and a start time on the scaled clock. Play and Stop can
 * walk the object tree, changing each effect found there. Expiry is worked out in IsPlaying and
 * not written back, so playing_ stays true after the duration has passed.
 */
#include "engine/present/particle_effect.h"

#include "engine/core/world.h"

namespace engine {
namespace {
// Every effect of the tree below `o` (itself first, depth-first), as GetComponentsInChildren
// lists them, without building the list.
template <class F>
void ForEachEffect(const Object& o, bool includeInactive, const F& f) {
    // Returning here skips the children as well as this object's own effects.
    if (!includeInactive && !o.ActiveInHierarchy()) return;
    for (const auto& c : o.Components())
        if (auto* e = dynamic_cast<ParticleEffect*>(c.get()); e && !e->DestroyRequested()) f(*e);
    for (const Transform* child : o.transform().Children()) ForEachEffect(child->object(), includeInactive, f);
}
}  // namespace

double ParticleEffect::Now() const {
    return object().world().clock().time;
}

void ParticleEffect::PlaySelf() {
    if (!IsActiveAndEnabled()) return;
    playing_ = true;
    startedAt_ = Now();
    ++playCount_;
}

void ParticleEffect::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    // A switched-off root effect keeps the ones below it from starting too.
    if (!IsActiveAndEnabled()) return;
    ForEachEffect(object(), false, [](ParticleEffect& e) { e.PlaySelf(); });
}

void ParticleEffect::Stop(bool withChildren) {
    if (!withChildren) {
        playing_ = false;
        return;
    }
    ForEachEffect(object(), true, [](ParticleEffect& e) { e.playing_ = false; });
}

bool ParticleEffect::IsPlaying() const {
    if (!playing_) return false;
    // The comparison is strict, so a duration of 0 without looping never counts as playing.
    return loop_ || Now() - startedAt_ < static_cast<double>(duration_);
}

void ParticleEffect::OnEnable() {
    if (playOnAwake_) PlaySelf();
}

void ParticleEffect::OnDisable() {
    playing_ = false;
}

}  // namespace engine
