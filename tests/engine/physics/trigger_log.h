#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine::testing {

// Writes every trigger message its object gets as "<object>:enter:<other object>" (or exit).
class TriggerLog : public Behaviour {
  public:
    explicit TriggerLog(std::vector<std::string>& journal) : journal_(journal) {}

    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        journal_.push_back(name() + ":enter:" + other.name());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { journal_.push_back(name() + ":exit:" + other.name()); }

  private:
    std::vector<std::string>& journal_;
};

// A world whose balls write their trigger messages to one journal.
class ContactsFixture : public ::testing::Test {
  protected:
    std::vector<std::string> journal;
    World world;

    Object* Ball(const std::string& name, Vector3 at, float radius, bool trigger, Transform* parent = nullptr) {
        Object* o = world.CreateObject(name, parent);
        o->transform().SetPosition(at);
        auto* c = o->AddComponent<SphereCollider>();
        c->radius = radius;
        c->isTrigger = trigger;
        o->AddComponent<TriggerLog>(journal);
        return o;
    }
    // One frame of exactly one physics step.
    void Step() { world.Frame(Clock::kFixedStep); }
    std::vector<std::string> Take() {
        auto j = std::move(journal);
        journal.clear();
        return j;
    }
};

}  // namespace engine::testing
