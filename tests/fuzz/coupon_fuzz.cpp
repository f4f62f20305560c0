// A coupon code as the player types it.
#include "engine/ui/input_field.h"
#include "services/confirm_coupon.h"
#include "tests/fuzz/fuzz_world.h"

// Types the input into the coupon field of a fresh world and confirms it. One frame runs first so
// the components can start, and one after so that what Confirm began can go on.
QX_FUZZ_TARGET {
    fuzz::Setup();
    fuzz::FuzzWorld w;
    auto* coupon = w.world.CreateObject("couponPanel")->AddComponent<services::ConfirmCoupon>();
    auto* field = w.world.CreateObject("inputText")->AddComponent<engine::InputField>();
    coupon->inputText = field;
    coupon->FailUI = w.world.CreateObject("FailUI");
    coupon->SuccessUI = w.world.CreateObject("SuccessUI");
    w.Frames(1);
    field->SetText(std::string(fuzz::AsText(data, size)));
    coupon->Confirm();
    w.Frames(1);
    return 0;
}
