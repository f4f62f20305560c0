#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Text;
class Image;
class InputField;
}  // namespace engine

namespace services {

// The lobby's coupon panel: a known code pays its reward once.
class ConfirmCoupon : public engine::Behaviour {
  public:
    engine::Handle<engine::InputField> inputText;
    engine::Handle<engine::Object> SuccessUI, FailUI;
    engine::Handle<engine::Image> rewardImg;
    engine::Handle<engine::Text> rewardEa;
    // The two reward icons (sprite names) the success panel shows.
    std::string cosmicImg = "cosmic", rubyImg = "ruby";

    // The confirm button: the typed text is compared exactly (letter case and blanks count).
    void Confirm();
    const engine::MethodTable& Methods() const override;
};

}  // namespace services
