/*
 * Plays one delayed shot effect per `fire` call as a routine. Each routine waits 0.2 s, plays
 * flash and sound, shows the tracer and hides it 0.03 s later. All shots of a gun share one line
 * and one audio source, so a new shot cuts off the sound of the one before.
 */
#include "battle/gun.h"

#include "battle/in_game_ui_manager.h"
#include "engine/core/object.h"
#include "engine/random.h"
#include "state/data_manager.h"

namespace battle {

void Gun::OnCreate() {
    // Lifts the tracer's end: a target at (4, 0, 2) is drawn to (4, 1, 2).
    offset = {0, 1, 0};
    if (auto* line = bulletLineRenderer.Get()) {
        line->SetPositionCount(2);
        line->SetEnabled(false);
    }
}

void Gun::OnStart() {
    onParticleOn_ = InGameUIManager::particleOn.Subscribe([this] { isParticleOn = true; });
    onParticleOff_ = InGameUIManager::particleOff.Subscribe([this] { isParticleOn = false; });
    isParticleOn = !state::DataManager::offParticle();
}

void Gun::fire(engine::Vector3 position) {
    StartRoutine(Shot(position));
}

// `position` is taken by value because the routine outlives the call that started it.
engine::Routine Gun::Shot(engine::Vector3 position) {
    co_await engine::WaitSeconds{0.2f};
    if (isParticleOn)
        if (auto* flash = muzzleFlashEffect.Get()) flash->Play();
    const float pitch = engine::Rng().Range(0.8f, 1.2f);
    if (auto* audio = gunAudioPlayer.Get()) {
        audio->SetPitch(pitch);
        audio->Stop();
        if (shotClip) audio->PlayOneShot(shotClip);
    }
    if (auto* line = bulletLineRenderer.Get()) {
        // Read after the wait, so the tracer starts where the muzzle is now but ends at the point
        // given to `fire`.
        const engine::Object* muzzle = fireTransform.Get();
        line->SetPosition(0, muzzle ? muzzle->transform().Position() : transform().Position());
        line->SetPosition(1, position + offset);
        line->SetEnabled(true);
    }
    co_await engine::WaitSeconds{0.03f};
    // The handle is read again, since the line may have gone during the wait.
    if (auto* line = bulletLineRenderer.Get()) line->SetEnabled(false);
}

}  // namespace battle
