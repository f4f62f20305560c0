/*
 * Runs a boss fight's opening, from showing the right boss to making it active. OnCreate publishes
 * the arena and shows the boss of the stored difficulty; the player entering the sphere starts the
 * countdown, which ends with music and a call to Arm. The base class owns this sequence, and the
 * two subclasses supply the difficulty, the boss object and the colliders.
 */
#include "bosses/world_boss_manager.h"

#include <string>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "bosses/player_body.h"
#include "state/data_manager.h"

namespace bosses {

using state::DataManager;

engine::SceneInstance<WorldBossManager> WorldBossManager::m_instance;
engine::SceneInstance<WorldBossManager2> WorldBossManager2::m_instance;

namespace {
// Guards the arrays in Boss and Arm, which are indexed by difficulty without a check of their own.
bool KnownDifficulty(int d) {
    return d >= 0 && d <= 2;
}
void SwitchOn(engine::Collider* c) {
    if (c) c->SetEnabled(true);
}
}  // namespace

void WorldBossArena::OnCreate() {
    // Done first, so that instance() already answers when the boss object is activated below.
    Publish();
    audioPlayer = GetComponent<engine::AudioSource>();
    sphere = GetComponent<engine::SphereCollider>();
    const int difficulty = Difficulty();
    if (!KnownDifficulty(difficulty)) return;
    if (engine::Object* boss = Boss(difficulty)) boss->SetActive(true);
    if (difficulty == 2) {
        // A Very Hard fight cannot be restarted from the HUD: its entry was spent on the save.
        if (auto* b = restartBtn1.Get()) b->interactable = false;
        if (auto* b = restartBtn2.Get()) b->interactable = false;
    }
}

// Other colliders are ignored without using up the zone. Switching the zone off before the
// countdown starts makes it run once, even if the player has several colliders or walks in again.
void WorldBossArena::OnTriggerEnter(engine::Collider& other) {
    auto* zone = sphere.Get();
    if (!zone || !zone->Enabled() || !IsPlayerBody(other)) return;
    zone->SetEnabled(false);
    if (auto* t = startText.Get()) t->object().SetActive(true);
    if (auto* bar = bossHpBar.Get()) bar->SetActive(true);
    StartRoutine(StartCountdown());
}

engine::Routine WorldBossArena::StartCountdown() {
    for (int n = kCountdown; n >= 1; --n) {
        // The handle is resolved anew on each pass, because the text may disappear during the
        // one-second wait.
        if (auto* t = startText.Get()) t->text = std::to_string(n);
        co_await engine::WaitSeconds{1};
    }
    if (auto* t = startText.Get()) t->object().SetActive(false);
    if (auto* audio = audioPlayer.Get(); audio && audioClip) {
        // Started twice over, as the arena always has: the clip and a one-shot of it.
        audio->SetClip(audioClip);
        audio->Play();
        audio->PlayOneShot(audioClip);
    }
    // Read again after the countdown, not carried over from OnCreate. The stored value must stay
    // the same in between, or the colliders switched on would belong to a boss other than the one
    // shown.
    const int difficulty = Difficulty();
    if (KnownDifficulty(difficulty)) Arm(difficulty);
    armed_ = true;
}

const engine::MethodTable& WorldBossArena::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("StopBGM", &WorldBossArena::StopBGM);
    return t;
}

void WorldBossArena::StopBGM() {
    if (auto* audio = audioPlayer.Get()) audio->Stop();
}

// The Command Ship ---------------------------------------------------------------------------

int WorldBossManager::Difficulty() const {
    return DataManager::crtCommandShipDifficulty();
}

engine::Object* WorldBossManager::Boss(int difficulty) const {
    const engine::Handle<engine::Object>* ships[] = {&commandShip, &hardCommandShip, &veryHardCommandShip};
    return ships[difficulty]->Get();
}

// The ship needs two capsules switched on: its own and that of a separate object. Each is looked
// up on its own, so a missing one does not hold back the other.
void WorldBossManager::Arm(int difficulty) {
    const engine::Handle<engine::Object>* colliders[] = {&commandShipCollider, &hardCommandShipCollider,
                                                          &veryHardCommandShipCollider};
    if (engine::Object* ship = Boss(difficulty)) SwitchOn(ship->GetComponent<engine::CapsuleCollider>());
    if (engine::Object* body = colliders[difficulty]->Get())
        SwitchOn(body->GetComponent<engine::CapsuleCollider>());
}

// The Battle Roid ----------------------------------------------------------------------------

int WorldBossManager2::Difficulty() const {
    return DataManager::crtBattleRoidDifficulty();
}

engine::Object* WorldBossManager2::Boss(int difficulty) const {
    const engine::Handle<engine::Object>* mechs[] = {&mech, &hardMech, &veryHardMech};
    return mechs[difficulty]->Get();
}

// Only the vision collider is switched on here; the mech object is left alone.
void WorldBossManager2::Arm(int difficulty) {
    const engine::Handle<engine::CapsuleCollider>* visions[] = {&visionCollider, &hardVisionCollider,
                                                                 &veryHardVisionCollider};
    SwitchOn(visions[difficulty]->Get());
}

}  // namespace bosses
