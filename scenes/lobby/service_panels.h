#pragma once

namespace engine {
class World;
class Transform;
class Object;
}  // namespace engine

// The lobby's online-service panels, each built hidden under the canvas with a button that opens
// it and a "closeBtn" inside. Each returns its panel.
namespace scenes {

// "couponPanel" (ConfirmCoupon) opened by "couponMenu": "inputText", "confirmBtn", and the result
// panels "SuccessUI" (with "rewardImg" and "rewardEa") and "FailUI".
engine::Object* BuildCouponPanel(engine::World& world, engine::Transform& canvas);
// "eventPanel" (EventUI) opened by "eventMenu".
engine::Object* BuildEventPanel(engine::World& world, engine::Transform& canvas);
// "supportPanel" opened only by the hidden "debugOpen" button while the support switch is on:
// "inputText" and "ok" (restore by paste id), one button per grant or reset named after its
// operation, and "resetConfirm" ("yesBtn", "noBtn") before a wipe.
engine::Object* BuildSupportPanel(engine::World& world, engine::Transform& canvas);
// "cosmicAdBtn" (GoogleAd): a rewarded ad for cosmic matter. Returns the button's object.
engine::Object* BuildCosmicAdButton(engine::World& world, engine::Transform& canvas);

}  // namespace scenes
