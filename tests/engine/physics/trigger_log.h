#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"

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

}  // namespace engine::testing
