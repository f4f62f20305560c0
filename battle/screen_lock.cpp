/*
 * Toggles the battle between normal play and a dimmed-down locked state. LockScreen picks Lock or
 * Unlock from isLock, and the two must stay mirror images: whatever one switches off, the other
 * has to switch back. They share the renderer list taken in OnStart, the movement handle and two
 * flags that remember which HUD settings the lock itself changed.
 */
#include "battle/screen_lock.h"

#include "battle/in_game_ui_manager.h"
#include "battle/player_movement.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/present/quality_settings.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

void ScreenLock::OnStart() {
    GetPlayerMovemnet();
    // Only what is drawn now: monsters released from a pool later are not part of it.
    renderers.clear();
    for (engine::Renderer* r : object().world().FindAll<engine::Renderer>()) renderers.emplace_back(r);
}

// Leaves the handle empty when there is no "Player" object yet; Lock and Unlock call this again
// whenever they find it empty.
void ScreenLock::GetPlayerMovemnet() {
    if (movement) return;
    if (engine::Object* player = object().world().FindByName("Player"))
        movement = engine::Handle<PlayerMovement>(player->GetComponent<PlayerMovement>());
}

void ScreenLock::LockScreen() {
    if (isLock)
        Unlock();
    else
        Lock();
}

void ScreenLock::Lock() {
    // Each flag is set only if its setting was on when the lock began. A player who had already
    // turned damage numbers off therefore still has them off after unlocking.
    InGameUIManager* hud = InGameUIManager::instance();
    // The toggles' own handlers raise the events and store the settings.
    if (hud && !DataManager::offText()) {
        hud->DamageTextOff();
        isAlreadyTextOn = true;
    }
    if (hud && !DataManager::offParticle()) {
        hud->ParticleOff();
        isAlreadyParticleOn = true;
    }
    // The unnamed layer's bit, which no ground is on: a touch moves nothing.
    if (PlayerMovement* m = movement.Get())
        m->layerMask = engine::LayerMask::GetMask({""});
    else
        GetPlayerMovemnet();
    // The list holds handles, so an entry whose renderer no longer exists gives null and is
    // skipped.
    for (auto& r : renderers)
        if (engine::Renderer* renderer = r.Get()) renderer->SetEnabled(false);
    if (engine::Object* s = screen.Get()) s->SetActive(true);
    isLock = true;
    engine::QualitySettings::SetTextureLimit(2);
    engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
    engine::QualitySettings::SetVSyncCount(0);
    engine::QualitySettings::SetTargetFrameRate(25);
}

void ScreenLock::Unlock() {
    InGameUIManager* hud = InGameUIManager::instance();
    // The flag is cleared here so that the next lock decides afresh from the stored setting.
    if (isAlreadyTextOn) {
        if (hud) hud->DamageTextOn();
        isAlreadyTextOn = false;
    }
    if (isAlreadyParticleOn) {
        if (hud) hud->ParticleOn();
        isAlreadyParticleOn = false;
    }
    if (PlayerMovement* m = movement.Get())
        m->layerMask = engine::LayerMask::GetMask({"Environment"});
    else
        GetPlayerMovemnet();
    if (engine::Object* s = screen.Get()) s->SetActive(false);
    isLock = false;
    engine::QualitySettings::SetTextureLimit(0);
    engine::QualitySettings::SetShadows(engine::ShadowQuality::All);
    engine::QualitySettings::SetVSyncCount(1);
    engine::QualitySettings::SetTargetFrameRate(60);
    for (auto& r : renderers)
        if (engine::Renderer* renderer = r.Get()) renderer->SetEnabled(true);
}

// Callers find these methods by string, so the spelling here has to stay the same as the one they
// use.
const engine::MethodTable& ScreenLock::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("LockScreen", &ScreenLock::LockScreen)
                                             .Add("GetPlayerMovemnet", &ScreenLock::GetPlayerMovemnet);
    return t;
}

}  // namespace battle
