// The final boss's scene objects by field name, so that scripted runs address them as the
// arena names them ("FinalBossState.shieldText", "FinalBossManager.startText").
#include "bosses/final_boss_state.h"
#include "engine/core/component_types.h"

namespace bosses {
namespace {

// Scripts use the quoted keys, not the member names. The two mostly agree, but "startCollider"
// leads to the member sphere, and "sphere" itself is not a key.
const engine::FieldTable& ArenaFields() {
    using A = FinalBossManager;
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid for whoever holds it.
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("audioPlayer", &A::audioPlayer)
                                            .Add("startText", &A::startText)
                                            .Add("bossHpBar", &A::bossHpBar)
                                            .Add("startCollider", &A::sphere)
                                            .Add("bossCollider", &A::bossCollider)
                                            .Add("restartBtn1", &A::restartBtn1)
                                            .Add("restartBtn2", &A::restartBtn2);
    return t;
}

// This table has no base, unlike the Battle Roid's state tables, so entries such as "hudPos",
// "cratePosition" and "worldHPBar" are listed here in full. A change to the Battle Roid's
// StateFields does not reach the final boss.
const engine::FieldTable& BossFields() {
    using B = FinalBossState;
    // Near-identical keys lead to separate members: "blackBombState" and "blackBombState2",
    // "blackHole" and "blackHoleState", "shieldSlider" and "shieldSliderObject". A mistyped key
    // may therefore still name a real field, which the compiler cannot catch.
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("hudPos", &B::hudPos)
                                            .Add("cratePosition", &B::cratePosition)
                                            .Add("audioPlayer", &B::audioPlayer)
                                            .Add("blackBombState", &B::blackBombState)
                                            .Add("blackBombState2", &B::blackBombState2)
                                            .Add("ultimate", &B::ultimate)
                                            .Add("blackHoleState", &B::blackHoleState)
                                            .Add("mineState", &B::mineState)
                                            .Add("beamState", &B::beamState)
                                            .Add("blackHole", &B::blackHole)
                                            .Add("ExplosionParticle", &B::ExplosionParticle)
                                            .Add("bossBody", &B::bossBody)
                                            .Add("worldHPBar", &B::worldHPBar)
                                            .Add("slider", &B::slider)
                                            .Add("shieldSliderObject", &B::shieldSliderObject)
                                            .Add("shieldParticle", &B::shieldParticle)
                                            .Add("shieldSlider", &B::shieldSlider)
                                            .Add("shieldText", &B::shieldText)
                                            .Add("shieldBox", &B::shieldBox)
                                            .Add("energySpawnZone", &B::energySpawnZone);
    return t;
}

// Another BoxFields exists in this same bosses namespace for MechBreakerBox. Both sit in unnamed
// namespaces, which keeps each private to its own source file; moved out of them, the two
// definitions would clash at link time.
const engine::FieldTable& BoxFields() {
    using X = FinalBossEnergyBox;
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("hpText", &X::hpText)
                                            .Add("particle", &X::particle)
                                            .Add("capsule", &X::capsule)
                                            .Add("bossState", &X::bossState);
    return t;
}

}  // namespace

// A scripted name is split between these lines and the tables: "FinalBossManager.startCollider"
// takes its first part from this string and its second from ArenaFields. Each type must be paired
// with the table made of its own members.
QX_COMPONENT_TYPE(FinalBossManager, "FinalBossManager", &ArenaFields);
QX_COMPONENT_TYPE(FinalBossState, "FinalBossState", &BossFields);
QX_COMPONENT_TYPE(FinalBossEnergyBox, "FinalBossEnergyBox", &BoxFields);

}  // namespace bosses
