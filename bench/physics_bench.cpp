#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"

namespace {

using engine::Vector3;

struct ContactCounter : engine::Behaviour {
    int enters = 0, exits = 0;
    void OnTriggerEnter(engine::Collider&) override { ++enters; }
    void OnTriggerExit(engine::Collider&) override { ++exits; }
};

struct Walker {
    engine::Transform* transform;
    Vector3 velocity;
};

float Fraction(double v) {
    return static_cast<float>(v - std::floor(v));
}

// One contact pass over N moving colliders: a third are monster bodies (capsules), a third the
// monsters' detection triggers (radius 4, on the same objects), a third projectiles (small
// triggers). The arena grows with N so that the crowd stays as dense as in a battle.
void BM_PhysicsStep(benchmark::State& state) {
    engine::World world;
    auto& physics = engine::PhysicsWorld::Of(world);
    const auto count = static_cast<int>(state.range(0));
    const float side = 60.0f * std::sqrt(static_cast<float>(count) / 300.0f);
    std::vector<Walker> walkers;
    std::vector<ContactCounter*> counters;
    auto place = [&](int i, const char* name) {
        engine::Object* o = world.CreateObject(name);
        o->transform().SetPosition({Fraction(i * 0.6180339887) * side, 0, Fraction(i * 0.7548776662) * side});
        float angle = Fraction(i * 0.5698402910) * 6.2831853f;
        float speed = 2 + Fraction(i * 0.4142135624) * 6;
        walkers.push_back({&o->transform(), {std::cos(angle) * speed, 0, std::sin(angle) * speed}});
        counters.push_back(o->AddComponent<ContactCounter>());
        return o;
    };
    for (int i = 0; i < count / 3; ++i) {
        engine::Object* monster = place(i, "monster");
        monster->AddComponent<engine::CapsuleCollider>();
        auto* detector = monster->AddComponent<engine::SphereCollider>();
        detector->radius = 4;
        detector->isTrigger = true;
    }
    for (int i = count / 3; i < count / 3 + (count - 2 * (count / 3)); ++i) {
        auto* shot = place(i, "projectile")->AddComponent<engine::SphereCollider>();
        shot->radius = 0.3f;
        shot->isTrigger = true;
    }
    const float dt = engine::Clock::kFixedStep;
    auto move = [&] {
        for (Walker& w : walkers) {
            Vector3 p = w.transform->Position() + w.velocity * dt;
            if (p.x < 0 || p.x > side) w.velocity.x = -w.velocity.x;
            if (p.z < 0 || p.z > side) w.velocity.z = -w.velocity.z;
            w.transform->SetPosition(p);
        }
    };
    physics.Step();
    double contacts = 0;
    for (auto _ : state) {
        move();  // the game's part of the step: not timed
        auto start = std::chrono::steady_clock::now();
        physics.Step();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        contacts += static_cast<double>(physics.ContactCount());
    }
    long messages = 0;
    for (auto* c : counters) messages += c->enters + c->exits;
    state.counters["messages"] = static_cast<double>(messages) / static_cast<double>(state.iterations());
    state.counters["colliders"] = count;
    // Seconds per collider per step: about the same at both sizes when the cost grows linearly.
    state.counters["per_collider"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
    // Time per step is the benchmark's own figure. Goal: under 50 us at 300 colliders, and about
    // twice that (not four times) at 600.
}
BENCHMARK(BM_PhysicsStep)->Arg(300)->Arg(600)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
