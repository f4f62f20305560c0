/*
 * Keeps an option list and a chosen index, copying the chosen text to the caption after each
 * change. Indexes to be stored pass through Fit, and SetValue alone notifies listeners.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace engine {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options_.push_back(Option{t, {}});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<Option>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

int Dropdown::IndexOf(std::string_view text) const {
    for (std::size_t i = 0; i < options_.size(); ++i)
        if (options_[i].text == text) return static_cast<int>(i);
    return -1;
}

int Dropdown::Fit(int index) const {
    // The empty case comes first because std::clamp needs its upper bound, here -1, not to be
    // below 0.
    return options_.empty() ? 0 : std::clamp(index, 0, OptionCount() - 1);
}

void Dropdown::SetValue(int index) {
    int fitted = Fit(index);
    // Compared after fitting: with three options and 2 chosen, SetValue(9) becomes 2 and notifies
    // nobody.
    if (fitted == value_) return;
    value_ = fitted;
    RefreshShownValue();
    onValueChanged.Invoke(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
    value_ = Fit(index);
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.Get())
        caption->text =
            options_.empty() ? std::string() : options_[static_cast<std::size_t>(Fit(value_))].text;
}

}  // namespace engine
