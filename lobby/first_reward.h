#pragma once

#include <cstdint>

#include "engine/core/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace lobby {

// A first-reward label of the boss information: struck through once the first-clear reward of
// its stage (10 to 20) or world boss (101 to 106) has been paid.
class FirstReward : public engine::Behaviour {
  public:
    engine::Handle<engine::Text> title;  // the label's own text, taken when it starts
    engine::Handle<engine::Image> line;  // the strike-through, disabled in the scene
    std::int32_t stage = 0;

    // Strikes the label through when its stage's flag is set; a stage without a flag (13)
    // leaves it as authored.
    void clear();

    static const engine::FieldTable& Fields();

  protected:
    void OnStart() override;
};

}  // namespace lobby
