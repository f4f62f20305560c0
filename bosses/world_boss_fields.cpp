// The arena controllers' scene objects by field name, so that scripted runs address them as the
// arenas name them ("WorldBossManager.startText").
#include "bosses/world_boss_manager.h"
#include "engine/core/component_types.h"

namespace bosses {
namespace {

// The widgets both arenas inherit from WorldBossArena, under the same names in each, so the two
// tables below add just their own boss objects and colliders.
template <class Arena>
engine::FieldTable ArenaFields() {
    return engine::FieldTable()
        .Add("audioPlayer", &Arena::audioPlayer)
        .Add("startText", &Arena::startText)
        .Add("bossHpBar", &Arena::bossHpBar)
        .Add("sphere", &Arena::sphere)
        .Add("restartBtn1", &Arena::restartBtn1)
        .Add("restartBtn2", &Arena::restartBtn2);
}

const engine::FieldTable& CommandShipArenaFields() {
    using A = WorldBossManager;
    // A function-local static: the lambda runs once, on the first call, and later calls return the
    // same table.
    static const engine::FieldTable t = [] {
        engine::FieldTable f = ArenaFields<A>();
        // Three ships and three collider objects, one of each per difficulty. These colliders are
        // plain object handles, while the second arena's are handles to the collider components
        // themselves.
        f.Add("commandShip", &A::commandShip)
            .Add("hardCommandShip", &A::hardCommandShip)
            .Add("veryHardCommandShip", &A::veryHardCommandShip)
            .Add("commandShipCollider", &A::commandShipCollider)
            .Add("hardCommandShipCollider", &A::hardCommandShipCollider)
            .Add("veryHardCommandShipCollider", &A::veryHardCommandShipCollider);
        return f;
    }();
    return t;
}

const engine::FieldTable& BattleRoidArenaFields() {
    using A = WorldBossManager2;
    static const engine::FieldTable t = [] {
        engine::FieldTable f = ArenaFields<A>();
        // The names follow the members letter for letter; a renamed member needs its string kept
        // if existing scripts are to find it.
        f.Add("mech", &A::mech)
            .Add("hardMech", &A::hardMech)
            .Add("veryHardMech", &A::veryHardMech)
            .Add("visionCollider", &A::visionCollider)
            .Add("hardVisionCollider", &A::hardVisionCollider)
            .Add("veryHardVisionCollider", &A::veryHardVisionCollider);
        return f;
    }();
    return t;
}

}  // namespace

// Registration pairs the class with its table function by pointer, so the table is not built at
// this line.
QX_COMPONENT_TYPE(WorldBossManager, "WorldBossManager", &CommandShipArenaFields);
QX_COMPONENT_TYPE(WorldBossManager2, "WorldBossManager2", &BattleRoidArenaFields);

}  // namespace bosses
