#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A value between a minimum and a maximum (bars, volume). Writing a different value runs the
// change listeners.
class Slider : public Selectable {
  public:
    UiEvent<float> onValueChanged;
    bool wholeNumbers = false;

    float Value() const { return value_; }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // 0 at the minimum, 1 at the maximum (0 when both are equal).
    float NormalizedValue() const;

    // Kept within the range (rounded when whole numbers); a value that is not a number reads as
    // the minimum.
    void SetValue(float v);
    void SetValueWithoutNotify(float v) { value_ = Fit(v); }
    void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }
    // The value is brought into the new range (and the listeners run if that changes it).
    void SetRange(float min, float max);

  private:
    float Fit(float v) const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace engine
