#pragma once

#include <memory>
#include <string>

#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/platform/platform.h"
#include "tests/state/prefs_fixture.h"

namespace texts::testing {

// A fresh store and a device whose system language a test chooses; the previous device comes
// back afterwards.
class DeviceLanguage : public state::testing::FreshStore {
  protected:
    DeviceLanguage() { UseLanguage("Korean"); }
    ~DeviceLanguage() override {
        if (previous_) engine::platform::Install(std::move(previous_));
    }
    void UseLanguage(const std::string& language) {
        auto old = engine::platform::Install(std::unique_ptr<engine::Device>(
            std::make_unique<engine::LocalDevice>(engine::LocalDeviceConfig::ForLanguage(language))));
        if (!previous_) previous_ = std::move(old);
    }

  private:
    std::unique_ptr<engine::Device> previous_;
};

}  // namespace texts::testing
