#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "bench/all_pairs.h"
#include "bench/ratio.h"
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
    // Time per step is the benchmark's own figure; physics_N below sets it against all pairs.
}
BENCHMARK(BM_PhysicsStep)->Arg(300)->Arg(600)->Arg(1200)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The baseline: the same bodies placed and moved alike, as bounding spheres (a capsule by its
// half height), each pair tested once with no broad phase (bench/all_pairs.cpp).
void BM_AllPairsSpheres(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const float side = 60.0f * std::sqrt(static_cast<float>(count) / 300.0f);
    std::vector<float> x, y, z, vx, vz, radius;
    auto place = [&](int i, float r) {
        float angle = Fraction(i * 0.5698402910) * 6.2831853f;
        float speed = 2 + Fraction(i * 0.4142135624) * 6;
        x.push_back(Fraction(i * 0.6180339887) * side);
        y.push_back(0);
        z.push_back(Fraction(i * 0.7548776662) * side);
        vx.push_back(std::cos(angle) * speed);
        vz.push_back(std::sin(angle) * speed);
        radius.push_back(r);
    };
    for (int i = 0; i < count / 3; ++i) {
        place(i, 1.0f);
        place(i, 4.0f);
    }
    for (int i = count / 3; i < count / 3 + (count - 2 * (count / 3)); ++i) place(i, 0.3f);
    const float dt = engine::Clock::kFixedStep;
    double contacts = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < x.size(); ++k) {
            const float px = x[k] + vx[k] * dt, pz = z[k] + vz[k] * dt;
            if (px < 0 || px > side) vx[k] = -vx[k];
            if (pz < 0 || pz > side) vz[k] = -vz[k];
            x[k] = px;
            z[k] = pz;
        }
        auto start = std::chrono::steady_clock::now();
        const int touching = bench::CountTouchingPairs(x.data(), y.data(), z.data(), radius.data(), x.size());
        benchmark::DoNotOptimize(touching);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        contacts += touching;
    }
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AllPairsSpheres)->Arg(300)->Arg(600)->Arg(1200)->UseManualTime()->Unit(benchmark::kMicrosecond);

const bool r300 = bench::Ratio("physics_300", "BM_PhysicsStep/300/manual_time", "BM_AllPairsSpheres/300/manual_time");
const bool r600 = bench::Ratio("physics_600", "BM_PhysicsStep/600/manual_time", "BM_AllPairsSpheres/600/manual_time");
const bool r1200 =
    bench::Ratio("physics_1200", "BM_PhysicsStep/1200/manual_time", "BM_AllPairsSpheres/1200/manual_time");

}  // namespace
