/*
 * Keeps the slider's value fitted to its range and runs the listeners only when the fitted value
 * differs from the stored one.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::Fit(float v) const {
    // std::clamp would let NaN through, since comparisons with it are false.
    if (std::isnan(v)) return min_;
    v = std::clamp(v, min_, max_);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::SetValue(float v) {
    float fitted = Fit(v);
    if (fitted == value_) return;
    value_ = fitted;
    onValueChanged.Invoke(value_);
}

void Slider::SetRange(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) return;
    // Swapped ends are put in order, because std::clamp needs min <= max.
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    SetValue(value_);
}

}  // namespace engine
