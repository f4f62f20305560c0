#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/all_pairs.h"
#include "bench/ratio.h"
#include "bench/seconds_since.h"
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

float Fraction(double v) {
    return static_cast<float>(v - std::floor(v));
}

float Side(int count) {
    return 60.0f * std::sqrt(static_cast<float>(count) / 300.0f);
}

// N moving colliders: a third are monster bodies (capsules), a third the monsters' detection
// triggers (radius 4, on the same objects), a third projectiles (small triggers). The arena grows
// with N so that the crowd stays as dense as in a battle.
class MovingColliders {
  public:
    explicit MovingColliders(int count)
        : physics_(engine::PhysicsWorld::Of(world_)), count_(count), side_(Side(count)) {
        for (int i = 0; i < count / 3; ++i) {
            engine::Object* monster = Place(i, "monster");
            monster->AddComponent<engine::CapsuleCollider>();
            auto* detector = monster->AddComponent<engine::SphereCollider>();
            detector->radius = 4;
            detector->isTrigger = true;
        }
        for (int i = count / 3; i < count / 3 + (count - 2 * (count / 3)); ++i) {
            auto* shot = Place(i, "projectile")->AddComponent<engine::SphereCollider>();
            shot->radius = 0.3f;
            shot->isTrigger = true;
        }
        physics_.Step();
    }

    // The game's part of a step: not timed.
    void Move() {
        const float dt = engine::Clock::kFixedStep;
        for (Walker& w : walkers_) {
            Vector3 p = w.transform->Position() + w.velocity * dt;
            if (p.x < 0 || p.x > side_) w.velocity.x = -w.velocity.x;
            if (p.z < 0 || p.z > side_) w.velocity.z = -w.velocity.z;
            w.transform->SetPosition(p);
        }
    }
    // Moves, then times one contact pass.
    double TimedStep() {
        Move();
        auto start = std::chrono::steady_clock::now();
        physics_.Step();
        return bench::SecondsSince(start);
    }
    std::size_t Contacts() const { return physics_.ContactCount(); }
    long Messages() const {
        long messages = 0;
        for (auto* c : counters_) messages += c->enters + c->exits;
        return messages;
    }
    int Count() const { return count_; }

  private:
    struct Walker {
        engine::Transform* transform;
        Vector3 velocity;
    };
    engine::Object* Place(int i, const char* name) {
        engine::Object* o = world_.CreateObject(name);
        o->transform().SetPosition({Fraction(i * 0.6180339887) * side_, 0, Fraction(i * 0.7548776662) * side_});
        float angle = Fraction(i * 0.5698402910) * 6.2831853f;
        float speed = 2 + Fraction(i * 0.4142135624) * 6;
        walkers_.push_back({&o->transform(), {std::cos(angle) * speed, 0, std::sin(angle) * speed}});
        counters_.push_back(o->AddComponent<ContactCounter>());
        return o;
    }

    engine::World world_;
    engine::PhysicsWorld& physics_;
    int count_;
    float side_;
    std::vector<Walker> walkers_;
    std::vector<ContactCounter*> counters_;
};

// The baseline's bodies: the same ones placed and moved alike, as bounding spheres (a capsule
// by its half height), each pair tested once with no broad phase (bench/all_pairs.cpp).
class MovingBalls {
  public:
    explicit MovingBalls(int count) : side_(Side(count)) {
        for (int i = 0; i < count / 3; ++i) {
            Place(i, 1.0f);
            Place(i, 4.0f);
        }
        for (int i = count / 3; i < count / 3 + (count - 2 * (count / 3)); ++i) Place(i, 0.3f);
    }

    // Moves (not timed), then times the all-pairs test; `touching` gets its count.
    double TimedStep(int& touching) {
        const float dt = engine::Clock::kFixedStep;
        for (std::size_t k = 0; k < x_.size(); ++k) {
            const float px = x_[k] + vx_[k] * dt, pz = z_[k] + vz_[k] * dt;
            if (px < 0 || px > side_) vx_[k] = -vx_[k];
            if (pz < 0 || pz > side_) vz_[k] = -vz_[k];
            x_[k] = px;
            z_[k] = pz;
        }
        auto start = std::chrono::steady_clock::now();
        touching = bench::CountTouchingPairs(x_.data(), y_.data(), z_.data(), radius_.data(), x_.size());
        benchmark::DoNotOptimize(touching);
        return bench::SecondsSince(start);
    }

  private:
    void Place(int i, float r) {
        float angle = Fraction(i * 0.5698402910) * 6.2831853f;
        float speed = 2 + Fraction(i * 0.4142135624) * 6;
        x_.push_back(Fraction(i * 0.6180339887) * side_);
        y_.push_back(0);
        z_.push_back(Fraction(i * 0.7548776662) * side_);
        vx_.push_back(std::cos(angle) * speed);
        vz_.push_back(std::sin(angle) * speed);
        radius_.push_back(r);
    }

    float side_;
    std::vector<float> x_, y_, z_, vx_, vz_, radius_;
};

// The ratio physics_N: the step and the baseline timed in turn, in blocks of a millisecond or
// a few, the order swapped every round, so that the machine's swings (its speed changes by a third
// from one second to the next) fall on both sides alike; the ratio is the sum of the step's
// blocks over the sum of the baseline's.
void BM_PhysicsAgainstAllPairs(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    MovingBalls balls(count);
    MovingColliders colliders(count);
    const int steps = std::max(8, 600'000 / (count * count / 4 + 1));
    double engineTotal = 0, baselineTotal = 0;
    bool engineFirst = true;
    int touching = 0;
    for (auto _ : state) {
        for (int side = 0; side < 2; ++side) {
            // Each block starts with one step left untimed, which brings that side's memory
            // back into the caches the other side used meanwhile.
            if ((side == 0) == engineFirst) {
                colliders.TimedStep();
                for (int i = 0; i < steps; ++i) engineTotal += colliders.TimedStep();
            } else {
                balls.TimedStep(touching);
                for (int i = 0; i < steps; ++i) baselineTotal += balls.TimedStep(touching);
            }
        }
        engineFirst = !engineFirst;
    }
    const double perStep = 1.0 / (static_cast<double>(state.iterations()) * steps);
    state.counters["step_us"] = engineTotal * perStep * 1e6;
    state.counters["all_pairs_us"] = baselineTotal * perStep * 1e6;
    bench::MeasuredRatio("physics_" + std::to_string(count), engineTotal, baselineTotal);
}
BENCHMARK(BM_PhysicsAgainstAllPairs)->Arg(300)->Arg(600)->Arg(1200)->Unit(benchmark::kMillisecond);

// Each side alone, for profiling: one contact pass over N moving colliders.
void BM_PhysicsStep(benchmark::State& state) {
    MovingColliders colliders(static_cast<int>(state.range(0)));
    double contacts = 0;
    for (auto _ : state) {
        state.SetIterationTime(colliders.TimedStep());
        contacts += static_cast<double>(colliders.Contacts());
    }
    state.counters["messages"] =
        static_cast<double>(colliders.Messages()) / static_cast<double>(state.iterations());
    state.counters["colliders"] = colliders.Count();
    // Seconds per collider per step: about the same at both sizes when the cost grows linearly.
    state.counters["per_collider"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * colliders.Count(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PhysicsStep)->Arg(300)->Arg(600)->Arg(1200)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_AllPairsSpheres(benchmark::State& state) {
    MovingBalls balls(static_cast<int>(state.range(0)));
    double contacts = 0;
    int touching = 0;
    for (auto _ : state) {
        state.SetIterationTime(balls.TimedStep(touching));
        contacts += touching;
    }
    state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
}
BENCHMARK(BM_AllPairsSpheres)->Arg(300)->Arg(600)->Arg(1200)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
