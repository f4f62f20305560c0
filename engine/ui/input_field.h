#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Text;

// A text the player types (coupon codes, ids). Writing a different text runs the change
// listeners; the end of an edit (the player confirms or leaves the field) runs the end-edit
// listeners. The text element shows what was typed.
class InputField : public Selectable {
  public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    Handle<Text> textComponent;
    // Longest text in characters (UTF-8 code points); 0 for no limit.
    int characterLimit = 0;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // The player leaves the field.
    void EndEdit() {
        std::string value = text_;
        onEndEdit.Invoke(value);
    }

  private:
    std::string Fit(std::string text) const;
    void Show();

    std::string text_;
};

}  // namespace engine
