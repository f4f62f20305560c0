#pragma once

#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace engine {

// A scene manager's static instance: the held component while it lives, otherwise the first
// active one found in the loaded scene (which is then held). Empty when the scene has none.
template <class T>
class SceneInstance {
  public:
    T* Get() {
        if (!held_ && World::Exists()) held_ = Handle<T>(World::Current().FindFirst<T>());
        return held_.Get();
    }
    void Set(T* instance) { held_ = Handle<T>(instance); }
    bool Held() const { return static_cast<bool>(held_); }

  private:
    Handle<T> held_;
};

}  // namespace engine
