#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/ratio.h"
#include "engine/core/world.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// A battle-like hierarchy: units whose root moves every frame, each with a chain of child parts
// (body, arm, weapon, muzzle...) whose world pose is asked several times a frame.
constexpr int kUnits = 32;
constexpr int kDepth = 6;
constexpr int kQueries = 4;

Vector3 PartOffset(int level) {
    return {0.1f * static_cast<float>(level), 0.5f, 0.25f};
}
Quaternion PartTurn(int level) {
    return Quaternion::Euler(5.0f * static_cast<float>(level), 15, 0);
}

// One frame: every unit steps forward, then its deepest part is asked where it is, which way it
// faces and where a point ahead of it lies.
template <class Node>
void Frame(const std::vector<Node*>& roots, const std::vector<Node*>& tips) {
    const Vector3 step{0.01f, 0, 0.02f};
    for (Node* r : roots) r->SetLocalPosition(r->LocalPosition() + step);
    for (Node* t : tips)
        for (int q = 0; q < kQueries; ++q) {
            benchmark::DoNotOptimize(t->Position());
            benchmark::DoNotOptimize(t->Rotation());
            benchmark::DoNotOptimize(t->TransformPoint({0, 0, 1}));
        }
    benchmark::ClobberMemory();
}

void BM_TransformQuery(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Transform*> roots, tips;
    for (int u = 0; u < kUnits; ++u) {
        engine::Transform* t = &world.CreateObject("unit")->transform();
        roots.push_back(t);
        for (int level = 1; level < kDepth; ++level) {
            t = &world.CreateObject("part", t)->transform();
            t->SetLocalPosition(PartOffset(level));
            t->SetLocalRotation(PartTurn(level));
        }
        tips.push_back(t);
    }
    for (auto _ : state) Frame(roots, tips);
}
BENCHMARK(BM_TransformQuery);

// The baseline: the same tree as plain nodes, each query worked out through every parent.
struct PlainNode {
    PlainNode* parent = nullptr;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();

    Vector3 LocalPosition() const { return position; }
    void SetLocalPosition(Vector3 p) { position = p; }
    Vector3 Scale() const { return parent ? engine::Scale(parent->Scale(), scale) : scale; }
    Quaternion Rotation() const { return parent ? parent->Rotation() * rotation : rotation; }
    Vector3 Position() const { return parent ? parent->TransformPoint(position) : position; }
    Vector3 TransformPoint(Vector3 local) const {
        Vector3 p = Rotation() * engine::Scale(Scale(), local);
        return Position() + p;
    }
};

void BM_PlainRecomputedQuery(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainNode>> nodes;
    std::vector<PlainNode*> roots, tips;
    for (int u = 0; u < kUnits; ++u) {
        nodes.push_back(std::make_unique<PlainNode>());
        roots.push_back(nodes.back().get());
        for (int level = 1; level < kDepth; ++level) {
            auto n = std::make_unique<PlainNode>();
            n->parent = nodes.back().get();
            n->position = PartOffset(level);
            n->rotation = PartTurn(level);
            nodes.push_back(std::move(n));
        }
        tips.push_back(nodes.back().get());
    }
    for (auto _ : state) Frame(roots, tips);
}
BENCHMARK(BM_PlainRecomputedQuery);

const bool r = bench::Ratio("transform_query", "BM_TransformQuery", "BM_PlainRecomputedQuery");

}  // namespace
