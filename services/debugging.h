#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace services {

// The support panel's restore by paste id: fetches the paste and applies its record only when the
// support signature is valid.
class Debugging : public engine::Behaviour {
  public:
    engine::Handle<engine::InputField> inputText;
    engine::Handle<engine::Button> ok;

    void Confirm();
    engine::Routine CheckNetWork();
    const engine::MethodTable& Methods() const override;

    // The paste's address (settings "web.pasteUrlPrefix" and "web.pasteUrlSuffix"), or nothing
    // when the id is not a valid paste id.
    static std::optional<std::string> PasteUrl(const std::string& pasteId);
};

}  // namespace services
