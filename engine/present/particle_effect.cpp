#include "engine/present/particle_effect.h"

#include "engine/core/world.h"

namespace engine {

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
    if (!IsActiveAndEnabled()) return;
    for (ParticleEffect* e : object().GetComponentsInChildren<ParticleEffect>()) e->PlaySelf();
}

void ParticleEffect::Stop(bool withChildren) {
    if (!withChildren) {
        playing_ = false;
        return;
    }
    for (ParticleEffect* e : object().GetComponentsInChildren<ParticleEffect>(true)) e->playing_ = false;
}

bool ParticleEffect::IsPlaying() const {
    if (!playing_) return false;
    return loop_ || Now() - startedAt_ < static_cast<double>(duration_);
}

void ParticleEffect::OnEnable() {
    if (playOnAwake_) PlaySelf();
}

void ParticleEffect::OnDisable() {
    playing_ = false;
}

}  // namespace engine
