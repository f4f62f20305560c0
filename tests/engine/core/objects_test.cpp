/*
 * Covers the object tree and the queries over it: child paths, positions and rotations relative to
 * a parent, component searches up and down, lookups across the world, copies and layers. Objects
 * are made directly in the fixture's world and checked without running a frame, so the results
 * must hold as soon as each call returns.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine {
namespace {

// The id tells apart components of the same type, so a test can see which object a search reached.
struct Marker : Behaviour {
    int id = 0;
};
struct Other : Behaviour {};

class Objects : public ::testing::Test {
  protected:
    World world;
    Object* Make(const std::string& name, Transform* parent = nullptr) {
        return world.CreateObject(name, parent);
    }
};

TEST_F(Objects, ChildPathsIndexesAndActiveInHierarchy) {
    Object* canvas = Make("Canvas");
    Object* panel = Make("GetItemUI", &canvas->transform());
    Object* label = Make("Label", &panel->transform());
    EXPECT_EQ(canvas->transform().Find("GetItemUI/Label"), &label->transform());
    EXPECT_EQ(canvas->transform().Find("GetItemUI/Missing"), nullptr);
    EXPECT_EQ(canvas->transform().GetChild(0), &panel->transform());
    // An index past the last child gives null.
    EXPECT_EQ(canvas->transform().GetChild(1), nullptr);
    EXPECT_EQ(canvas->transform().ChildCount(), 1);

    canvas->SetActive(false);
    // An object's own flag is untouched by its ancestors; only ActiveInHierarchy takes them into
    // account.
    EXPECT_TRUE(label->ActiveSelf());
    EXPECT_FALSE(label->ActiveInHierarchy());
    canvas->SetActive(true);
    EXPECT_TRUE(label->ActiveInHierarchy());
}

TEST_F(Objects, WorldPositionFollowsTheParent) {
    Object* parent = Make("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    Object* child = Make("c", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 1});
    // A yaw of 90 turns the local +z offset of 1 into world +x, so x is 10 + 1 = 11 and z is 0.
    Vector3 p = child->transform().Position();
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    // Setting a world position solves for the local one: the origin lies 10 behind the parent
    // along world x, which is local z = -10 once the yaw is undone.
    child->transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child->transform().LocalPosition().x, 0, 1e-5);
    EXPECT_NEAR(child->transform().LocalPosition().z, -10, 1e-5);
}

// A turn about the object's own axes: after a yaw of 90, a pitch turns about the turned x axis.
TEST_F(Objects, RotateTurnsAboutTheObjectsOwnAxes) {
    Object* o = Make("o");
    o->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    // Forward is (1, 0, 0) after the yaw. A turn about the world x axis would leave it there; a
    // pitch of -30 about the object's own x axis lifts it to (cos 30, 0.5, 0).
    o->transform().Rotate({-30, 0, 0});
    const Vector3 forward = o->transform().Forward();
    EXPECT_NEAR(forward.x, std::cos(30 * 3.14159265f / 180), 1e-5);
    EXPECT_NEAR(forward.y, 0.5f, 1e-5);
    EXPECT_NEAR(forward.z, 0, 1e-5);
    o->transform().Rotate({30, 0, 0});
    EXPECT_NEAR(Angle(o->transform().Rotation(), Quaternion::Euler(0, 90, 0)), 0, 1e-2);
}

TEST_F(Objects, ComponentLookupsInChildrenParentsAndDescendants) {
    Object* root = Make("root");
    Object* a = Make("a", &root->transform());
    Object* b = Make("b", &a->transform());
    Object* c = Make("c", &root->transform());
    b->AddComponent<Marker>()->id = 2;
    c->AddComponent<Marker>()->id = 3;
    root->AddComponent<Other>();
    // The search goes depth first: b sits two levels down but under the first child, so it is
    // found before c.
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 2);
    // Turning a off hides b beneath it as well, so searches reach c unless inactive objects are
    // asked for.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>()->id, 3);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true)->id, 2);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    auto all = root->GetComponentsInChildren<Marker>(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->id, 2);  // hierarchy order
    // The climb passes through the inactive a and still finds the component on root.
    EXPECT_NE(b->GetComponentInParent<Other>(), nullptr);
    EXPECT_EQ(b->GetComponentInParent<Marker>()->id, 2);  // own object first
}

TEST_F(Objects, SceneQueriesSeeOnlyActiveObjects) {
    Object* x = Make("x");
    Object* y = Make("y");
    x->AddComponent<Marker>()->id = 1;
    y->AddComponent<Marker>()->id = 2;
    x->SetTag("Drone");
    y->SetTag("Drone");
    EXPECT_EQ(world.FindFirst<Marker>()->id, 1);
    x->SetActive(false);
    EXPECT_EQ(world.FindFirst<Marker>()->id, 2);
    EXPECT_EQ(world.FindAll<Marker>().size(), 1u);
    EXPECT_EQ(world.FindAll<Marker>(true).size(), 2u);
    EXPECT_EQ(world.FindByName("x"), nullptr);
    EXPECT_EQ(world.FindAllWithTag("Drone"), std::vector<Object*>{y});
}

TEST_F(Objects, CopyOfASceneObjectRebuildsItsTemplate) {
    auto t = MakeTemplate("Monster", [](Object& root) { root.AddComponent<Marker>()->id = 9; });
    Object* first = world.Instantiate(t, {1, 0, 0}, Quaternion::Identity());
    first->GetComponent<Marker>()->id = 4;
    Object* copy = world.Copy(*first, {2, 0, 0}, Quaternion::Identity());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Name(), "Monster");
    // The template's 9 and not the 4 set on the first object: a copy runs the template again and
    // does not carry over later changes.
    EXPECT_EQ(copy->GetComponent<Marker>()->id, 9);
    // An object made by CreateObject has no template to rebuild from, so Copy gives null.
    EXPECT_EQ(world.Copy(*Make("plain"), {}, {}), nullptr);
}

TEST_F(Objects, LayerStaysInItsRange) {
    Object* o = Make("o");
    o->SetLayer(31);
    EXPECT_EQ(o->Layer(), 31);
    // Values outside the range are ignored, not clamped: -1 leaves 31 in place instead of becoming
    // 0.
    o->SetLayer(32);
    o->SetLayer(-1);
    EXPECT_EQ(o->Layer(), 31);
}

}  // namespace
}  // namespace engine
