/*
 * Builds the coupon panel: a code field, a confirm button and two hidden result panels, one for
 * success and one for failure. The ConfirmCoupon component on the panel gets references to the
 * field and both results, and the confirm button calls its Confirm method, so everything after the
 * click is up to that component.
 */
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/lobby/service_panels.h"
#include "scenes/scene_parts.h"
#include "services/confirm_coupon.h"

namespace scenes {
using namespace progress;

engine::Object* BuildCouponPanel(engine::World& world, engine::Transform& canvas) {
    engine::Object* panel = HiddenPanel(world, "couponPanel", canvas);
    auto* coupon = panel->AddComponent<services::ConfirmCoupon>();
    engine::Transform& root = panel->transform();
    AddText(world, "couponTitle", root, "쿠폰");

    auto* input = Element(world, "inputText", root)->AddComponent<engine::InputField>();
    // The field's text lies on a child object of its own, and the input field must be pointed at
    // it.
    input->textComponent = AddText(world, "text", input->transform(), "");
    coupon->inputText = input;
    engine::Button* confirm = AddButton(world, "confirmBtn", root);
    confirm->onClick.AddBinding(*coupon, "Confirm");
    AddText(world, "text", confirm->transform(), "확인");

    engine::Object* success = HiddenPanel(world, "SuccessUI", root);
    coupon->SuccessUI = success;
    coupon->rewardImg = Element(world, "rewardImg", success->transform())->AddComponent<engine::Image>();
    // Image and amount are left blank here, as they depend on the coupon redeemed.
    coupon->rewardEa = AddText(world, "rewardEa", success->transform(), "");
    AddPanelSwitch(world, "closeBtn", success->transform(), *success, false);
    engine::Object* fail = HiddenPanel(world, "FailUI", root);
    coupon->FailUI = fail;
    AddText(world, "message", fail->transform(), "잘못된 쿠폰입니다");
    // Closes just the failure message; the coupon panel stays open for another try.
    AddPanelSwitch(world, "closeBtn", fail->transform(), *fail, false);

    AddPanelSwitch(world, "closeBtn", root, *panel, false);
    AddText(world, "text", AddPanelSwitch(world, "couponMenu", canvas, *panel, true)->transform(), "쿠폰");
    return panel;
}

QX_SCENE_PART("lobby", BuildCouponPanel);

}  // namespace scenes
