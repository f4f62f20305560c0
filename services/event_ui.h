#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Text;
class Image;
}  // namespace engine

namespace services {

// The lobby's panel of running events: the three multipliers, with an icon for each one that is
// not 1.
class EventUI : public engine::Behaviour {
  public:
    engine::Handle<engine::Text> eventTitle, fieldTitle, fieldCosmic, fieldCrystal, fieldMystic;
    engine::Handle<engine::Image> cosmicImg, crystalImg, mysticImg;

  protected:
    void OnStart() override;
    void OnEnable() override;
};

}  // namespace services
