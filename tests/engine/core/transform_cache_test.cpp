#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"

// The world pose a transform keeps between queries must be bit for bit the pose worked out
// through every parent from the local values, whatever changed in between.
namespace engine {
namespace {

// The pose worked out afresh on every call, from local values only.
Vector3 PlainScale(const Transform& t) {
    return t.Parent() ? Scale(PlainScale(*t.Parent()), t.LocalScale()) : t.LocalScale();
}
Quaternion PlainRotation(const Transform& t) {
    return t.Parent() ? PlainRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}
Vector3 PlainPosition(const Transform& t);
Vector3 PlainPoint(const Transform& t, Vector3 local) {
    Vector3 p = PlainRotation(t) * Scale(PlainScale(t), local);
    return PlainPosition(t) + p;
}
Vector3 PlainPosition(const Transform& t) {
    return t.Parent() ? PlainPoint(*t.Parent(), t.LocalPosition()) : t.LocalPosition();
}
Vector3 PlainInversePoint(const Transform& t, Vector3 world) {
    Vector3 d = PlainRotation(t).Inverse() * (world - PlainPosition(t));
    Vector3 s = PlainScale(t);
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

std::array<std::uint32_t, 3> Bits(Vector3 v) {
    return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
            std::bit_cast<std::uint32_t>(v.z)};
}
std::array<std::uint32_t, 4> Bits(Quaternion q) {
    return {std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
            std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
}

void ExpectPlainPose(const Transform& t, const std::string& where) {
    SCOPED_TRACE(where + ", " + t.object().Name());
    const Vector3 probe{0.3f, -1.7f, 2.9f};
    EXPECT_EQ(Bits(t.Position()), Bits(PlainPosition(t)));
    EXPECT_EQ(Bits(t.Rotation()), Bits(PlainRotation(t)));
    EXPECT_EQ(Bits(t.LossyScale()), Bits(PlainScale(t)));
    EXPECT_EQ(Bits(t.TransformPoint(probe)), Bits(PlainPoint(t, probe)));
    EXPECT_EQ(Bits(t.InverseTransformPoint(probe)), Bits(PlainInversePoint(t, probe)));
}

// A pose whose every value rounds, so a value worked out in another order would show.
void Pose(Transform& t, int i) {
    t.SetLocalPosition({0.7f * static_cast<float>(i) + 0.13f, 1.1f - 0.37f * static_cast<float>(i), 0.29f});
    t.SetLocalRotation(Quaternion::Euler(13.0f * static_cast<float>(i) + 7, 31.0f * static_cast<float>(i) + 3, 11.0f));
    t.SetLocalScale({1.03f - 0.011f * static_cast<float>(i % 5), 0.97f, 1.01f});
}

// root ─ a ─ a1 ─ a2
//      └ b ─ b1
//   other ─ o1
class TransformCache : public ::testing::Test {
  protected:
    World world;
    std::vector<Object*> all;
    Object* Make(const std::string& name, Object* parent) {
        Object* o = world.CreateObject(name, parent ? &parent->transform() : nullptr);
        Pose(o->transform(), static_cast<int>(all.size()) + 1);
        all.push_back(o);
        return o;
    }
    Object* root = Make("root", nullptr);
    Object* a = Make("a", root);
    Object* a1 = Make("a1", a);
    Object* a2 = Make("a2", a1);
    Object* b = Make("b", root);
    Object* b1 = Make("b1", b);
    Object* other = Make("other", nullptr);
    Object* o1 = Make("o1", other);

    Transform& T(Object* o) { return o->transform(); }
};

// Each change follows queries of the whole tree, so every kept pose is fresh before it; then the
// deepest object is asked first (refreshing its chain), then all.
TEST_F(TransformCache, EveryChangeReachesTheKeptPoseOfEveryDescendant) {
    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"root moved", [&] { T(root).SetPosition({5.5f, -2.25f, 0.1f}); }},
        {"root local position", [&] { T(root).SetLocalPosition({-3.3f, 0.7f, 9.1f}); }},
        {"root moved, a child asked, the root turned and scaled",
         [&] {
             T(other).SetPosition({2.5f, 0.5f, -1.25f});
             ExpectPlainPose(T(o1), "between the root's changes");
             T(other).SetRotation(Quaternion::Euler(10, 200, 30));
             T(other).SetLocalScale({0.5f, 3, 1.25f});
         }},
        {"middle turned locally", [&] { T(a).SetLocalRotation(Quaternion::Euler(40, 10, 5)); }},
        {"middle scaled", [&] { T(a1).SetLocalScale({2.5f, 0.3f, 1.7f}); }},
        {"middle local Euler angles", [&] { T(a).SetLocalEulerAngles({15, 250, 33}); }},
        {"middle world rotation", [&] { T(a1).SetRotation(Quaternion::Euler(70, 20, 190)); }},
        {"middle world Euler angles", [&] { T(b).SetEulerAngles({5, 95, 0}); }},
        {"middle world position", [&] { T(a1).SetPosition({1, 2, 3}); }},
        {"middle translated", [&] { T(a).Translate({0.25f, -1.5f, 4}); }},
        {"middle rotated", [&] { T(a).Rotate({-30, 12, 3}); }},
        {"middle looks at a point", [&] { T(a1).LookAt({-7, 3, 2}); }},
        {"values written back unchanged",
         [&] {
             T(a).SetLocalPosition(T(a).LocalPosition());
             T(a).SetLocalRotation(T(a).LocalRotation());
             T(root).SetPosition(T(root).Position());
             T(a1).SetRotation(T(a1).Rotation());
         }},
        {"local values written back unchanged",
         [&] {
             for (Object* o : all) {
                 T(o).SetLocalPosition(T(o).LocalPosition());
                 T(o).SetLocalRotation(T(o).LocalRotation());
                 T(o).SetLocalScale(T(o).LocalScale());
             }
         }},
        {"a zero written as minus zero",
         [&] {
             T(root).SetPosition({0, 1, 2});
             ExpectPlainPose(T(root), "zero");
             T(root).SetPosition({-0.0f, 1, 2});
             EXPECT_EQ(Bits(T(root).LocalPosition()), Bits(Vector3{-0.0f, 1, 2}));
         }},
        {"leaf moved alone", [&] { T(a2).SetPosition({0.5f, 0.5f, 0.5f}); }},
        {"subtree moved, keeping its world pose", [&] { T(a1).SetParent(&T(b1), true); }},
        {"subtree moved, keeping its local values", [&] { T(a1).SetParent(&T(o1), false); }},
        {"subtree made a root, keeping its world pose", [&] { T(a1).SetParent(nullptr, true); }},
        {"subtree put back, keeping its local values", [&] { T(a1).SetParent(&T(a), false); }},
        {"new parent moved, then a kept subtree hung under it",
         [&] {
             T(other).SetPosition({-4, 4, -4});
             T(b).SetParent(&T(o1), false);
         }},
        {"parent moved twice, then a child made under it",
         [&] {
             T(o1).SetLocalRotation(Quaternion::Euler(1, 2, 3));
             T(other).Rotate({0, 45, 0});
             Make("new", b1);
         }},
        {"ancestor changed, then an already stale descendant changed",
         [&] {
             T(root).Rotate({3, 0, 0});
             T(a2).SetLocalScale({0.5f, 0.5f, 2});
             T(root).SetLocalScale({1.5f, 1, 1});
         }},
    };
    for (Object* o : all) ExpectPlainPose(T(o), "before any change");
    for (const auto& [what, change] : changes) {
        // The pose count: a transform that kept its count kept its world pose, and values written
        // back unchanged move no count. The turn count: one that kept it kept its world rotation
        // and scale, wherever it moved.
        struct Before {
            Object* o;
            std::uint64_t count, turns;
            std::array<std::uint32_t, 3> position, scale;
            Quaternion rotation;
        };
        std::vector<Before> before;
        for (Object* o : all)
            before.push_back({o, T(o).PoseCount(), T(o).TurnCount(), Bits(T(o).Position()), Bits(T(o).LossyScale()),
                              T(o).Rotation()});
        change();
        for (const Before& b : before) {
            SCOPED_TRACE(what + ": " + std::string(b.o->Name()));
            EXPECT_EQ(T(b.o).PoseCount(), T(b.o).PoseCount());  // asking moves nothing
            if (what == "local values written back unchanged") EXPECT_EQ(T(b.o).PoseCount(), b.count);
            if (T(b.o).TurnCount() == b.turns) {
                EXPECT_EQ(Bits(T(b.o).LossyScale()), b.scale);
                EXPECT_TRUE(SameBits(T(b.o).Rotation(), b.rotation));
            }
            if (T(b.o).PoseCount() != b.count) continue;
            EXPECT_EQ(Bits(T(b.o).Position()), b.position);
            EXPECT_EQ(Bits(T(b.o).LossyScale()), b.scale);
            EXPECT_TRUE(SameBits(T(b.o).Rotation(), b.rotation));
        }
        ExpectPlainPose(T(all.back()), what + ", deepest first");
        ExpectPlainPose(T(a2), what + ", deepest first");
        for (Object* o : all) ExpectPlainPose(T(o), what);
    }
}

// A child made under a parent whose pose is kept, and then the parent moved: both poses follow.
TEST_F(TransformCache, ChildMadeUnderAParentThatMovesAfterwards) {
    const Vector3 parentAt = T(b).Position();
    Object* c = world.CreateObject("c", &T(b));
    EXPECT_EQ(Bits(T(c).Position()), Bits(parentAt));  // a child at zero sits on its parent
    ExpectPlainPose(T(c), "made");
    T(root).SetPosition({8, 8, 8});
    ExpectPlainPose(T(c), "root moved");
    T(b).Rotate({0, 90, 0});
    T(c).SetLocalPosition({0, 0, 1});
    ExpectPlainPose(T(c), "parent turned, child moved");
}

// A long chain: a change at any height reaches the far end, asked directly or from the top down.
TEST_F(TransformCache, DeepChainFollowsAChangeAtAnyHeight) {
    std::vector<Object*> chain{Make("link0", nullptr)};
    for (int i = 1; i < 200; ++i) chain.push_back(Make("link" + std::to_string(i), chain.back()));
    Transform& end = T(chain.back());
    ExpectPlainPose(end, "built");
    for (int at : {0, 57, 198, 199, 0}) {
        T(chain[static_cast<std::size_t>(at)]).Rotate({1, 2, 3});
        T(chain[static_cast<std::size_t>(at)]).Translate({0.1f, 0, 0});
        ExpectPlainPose(end, "changed at " + std::to_string(at));
    }
    T(chain[100]).SetParent(nullptr, true);
    ExpectPlainPose(end, "cut in two");
    for (Object* o : chain) ExpectPlainPose(T(o), "every link");
}

}  // namespace
}  // namespace engine
