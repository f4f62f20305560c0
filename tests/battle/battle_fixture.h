#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/state_base.h"
#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/random.h"
#include "tests/state/prefs_fixture.h"

namespace battle::testing {

// A unit that records every hit it takes.
class TargetDummy : public StateBase {
  public:
    struct Hit {
        std::int64_t damage;
        std::uint8_t kind;
    };
    std::vector<Hit> hits;
    void TakeDamage(std::int64_t damage, std::uint8_t kind) override {
        hits.push_back({damage, kind});
        StateBase::TakeDamage(damage, kind);
    }
};

// A unit that records its hits, tagged and placed, with `hp` hit points.
inline TargetDummy* MakeDummy(engine::World& world, const char* tag, engine::Vector3 at, double hp) {
    engine::Object* o = world.CreateObject("Dummy");
    o->SetTag(tag);
    o->transform().SetPosition(at);
    auto* d = o->AddComponent<TargetDummy>();
    d->MaxHP = d->HP = hp;
    return d;
}

// A fresh store, a seeded generator and a world run at 60 frames a second.
class BattleTest : public state::testing::FreshStore {
  protected:
    BattleTest() { engine::Rng().Seed(1); }

    void RunSeconds(double s) { runner.RunSeconds(s); }
    void RunFrames(std::int64_t n) { runner.RunFrames(n); }

    TargetDummy* Dummy(const char* tag, engine::Vector3 at, double hp = 1000) { return MakeDummy(world, tag, at, hp); }

    engine::World world;
    engine::HeadlessRunner runner{world};
};

}  // namespace battle::testing
