#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace battle {

class MonsterState;

// Destroys its object 3 s after its first frame.
class SelfDestroyScript : public engine::Behaviour {
  protected:
    void OnStart() override;
};

// Destroys its object `selfdestruct_in` seconds after its first frame; 0 means never.
class SelfDestruct : public engine::Behaviour {
  public:
    float selfdestruct_in = 4;

  protected:
    void OnStart() override;
};

// Scrolls the texture of its renderer's material with the game time.
class UW : public engine::Behaviour {
  public:
    float ScrollX = 0.5f;
    float ScrollY = 0.5f;

  protected:
    void OnFrame() override;
};

// Sinks by a fixed step every frame and is gone after 3 s.
class Move : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> trans;

  protected:
    void OnStart() override;
    void OnFrame() override;
};

// Bobs up and down, `height` steps of 0.1 s each way, for as long as it exists.
class UpDown : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> trans;
    std::int32_t height = 0;

  protected:
    void OnStart() override;

  private:
    engine::Routine Bob();
};

// Gives its monster an attack interval drawn around `random`.
class RandomAS : public engine::Behaviour {
  public:
    engine::Handle<MonsterState> state;
    float random = 1;

  protected:
    void OnStart() override;
};

// Blinks a HUD text without end, about 4 s per blink.
class TextFade : public engine::Behaviour {
  public:
    engine::Handle<engine::Text> text;

  protected:
    void OnCreate() override;

  private:
    engine::Routine Blink();
};

// Blinks a HUD image; starts over each time it is enabled.
class ImageFade : public engine::Behaviour {
  public:
    engine::Handle<engine::Image> image;

  protected:
    void OnEnable() override;

  private:
    engine::Routine Blink();
};

}  // namespace battle
