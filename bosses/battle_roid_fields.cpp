// The Battle Roid's scene objects by field name, for scripted runs ("HardMechState.bombBox").
#include "bosses/mech_attack.h"
#include "bosses/mech_shield.h"
#include "bosses/mech_state.h"
#include "engine/core/component_types.h"

namespace bosses {
namespace {

// The shared base of the state tables: NormalFields and HardFields are built on its address, so an
// entry added here belongs under all three state types. The table is a function-local static
// because derived tables keep pointing at it and callers hold the returned reference.
const engine::FieldTable& StateFields() {
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("hudPos", &BattleRoidState::hudPos)
                                            .Add("worldHPBar", &BattleRoidState::worldHPBar)
                                            .Add("cratePosition", &BattleRoidState::cratePosition)
                                            .Add("LowSmoke", &BattleRoidState::LowSmoke);
    return t;
}

const engine::FieldTable& NormalFields() {
    // The key has a capital Q here and a small one in HardFields, each copying its class's member,
    // so a script's spelling depends on the mech type it addresses.
    static const engine::FieldTable t =
        engine::FieldTable(&StateFields()).Add("QuaterSmoke", &MechState::QuaterSmoke);
    return t;
}

const engine::FieldTable& HardFields() {
    // Built on StateFields and not on NormalFields, so "QuaterSmoke" is no key of the harder
    // mechs.
    static const engine::FieldTable t = engine::FieldTable(&StateFields())
                                            .Add("fill", &HardMechState::fill)
                                            .Add("shieldParticle", &HardMechState::shieldParticle)
                                            .Add("quaterSmoke", &HardMechState::quaterSmoke)
                                            .Add("bombBox", &HardMechState::bombBox)
                                            .Add("bombBox2", &HardMechState::bombBox2);
    return t;
}

const engine::FieldTable& VeryHardFields() {
    // The third link of a chain: "dropPos" is listed here, "bombBox" comes from HardFields and
    // "hudPos" from StateFields. Calling HardFields() inside the initializer completes the base
    // tables first, whichever table is asked for first.
    static const engine::FieldTable t =
        engine::FieldTable(&HardFields()).Add("dropPos", &VeryHardMechState::dropPos);
    return t;
}

const engine::FieldTable& MachineFields() {
    // These members all belong to BattleRoidAttack, so one table without a base serves the three
    // attack types registered below.
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("bombLineRenderer", &BattleRoidAttack::bombLineRenderer)
                                            .Add("clusterBombLineRenderer", &BattleRoidAttack::clusterBombLineRenderer)
                                            .Add("redTransform", &BattleRoidAttack::redTransform)
                                            .Add("blueTransform", &BattleRoidAttack::blueTransform)
                                            .Add("leftMissile", &BattleRoidAttack::leftMissile)
                                            .Add("rightMissile", &BattleRoidAttack::rightMissile);
    return t;
}

const engine::FieldTable& BoxFields() {
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("hpText", &MechBreakerBox::hpText)
                                            .Add("particle", &MechBreakerBox::particle);
    return t;
}

}  // namespace

// The string is the type part of a scripted name: "HardMechState.bombBox" picks the HardMechState
// registration, then the "bombBox" entry of its table. Renaming a string here breaks scripts
// without a compile error, while renaming a C++ member does not compile until its pointer above is
// changed.
QX_COMPONENT_TYPE(MechState, "MechState", &NormalFields);
QX_COMPONENT_TYPE(HardMechState, "HardMechState", &HardFields);
QX_COMPONENT_TYPE(VeryHardMechState, "VeryHardMechState", &VeryHardFields);
QX_COMPONENT_TYPE(MechAttack, "MechAttack", &MachineFields);
QX_COMPONENT_TYPE(HardMechAttack, "HardMechAttack", &MachineFields);
QX_COMPONENT_TYPE(VeryHardMechAttack, "VeryHardMechAttack", &MachineFields);
QX_COMPONENT_TYPE(MechBreakerBox, "MechBreakerBox", &BoxFields);

}  // namespace bosses
