#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Text;

// A list of options, one chosen. Writing a different choice runs the change listeners with the
// new index; the caption text shows the chosen option.
class Dropdown : public Selectable {
  public:
    struct Option {
        std::string text;
        std::string sprite;
    };

    UiEvent<int> onValueChanged;
    Handle<Text> captionText;

    const std::vector<Option>& Options() const { return options_; }
    int OptionCount() const { return static_cast<int>(options_.size()); }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<Option>& options);
    // Empties the list and goes back to the first choice without notifying.
    void ClearOptions();
    // The index of the first option with this text, or -1.
    int IndexOf(std::string_view text) const;

    int Value() const { return value_; }
    // Kept within the options (0 when there are none).
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Shows the chosen option's text in the caption.
    void RefreshShownValue();

  private:
    int Fit(int index) const;

    std::vector<Option> options_;
    int value_ = 0;
};

}  // namespace engine
