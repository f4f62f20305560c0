#include "engine/ui/input_field.h"

#include "engine/text/characters.h"
#include "engine/ui/text.h"

namespace engine {

std::string InputField::Fit(std::string text) const {
    if (characterLimit <= 0) return text;
    // Cut at a code point boundary, so a Korean text never ends in half a character.
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i]) && characters++ == characterLimit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

void InputField::SetText(std::string text) {
    text = Fit(std::move(text));
    if (text == text_) return;
    text_ = std::move(text);
    Show();
    std::string value = text_;  // a listener may write the field again
    onValueChanged.Invoke(value);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = Fit(std::move(text));
    Show();
}

void InputField::Show() {
    if (Text* t = textComponent.Get()) t->text = text_;
}

}  // namespace engine
