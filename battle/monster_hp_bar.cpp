/*
 * Moves a HUD bar over its unit late in each frame. The unit's point goes from the scene to the
 * screen through the main camera, then into the canvas's rectangle through the canvas's event
 * camera; the first step is skipped while point and camera view are unchanged.
 */
#include "battle/monster_hp_bar.h"

#include "engine/core/world.h"
#include "engine/math/same_bits.h"

namespace battle {

void MonsterHPBar::OnStart() {
    engine::Canvas* c = object().GetComponentInParent<engine::Canvas>();
    canvas = c;
    hpCamera = c ? c->EventCamera() : nullptr;
    rectParent = c ? c->GetComponent<engine::RectTransform>() : nullptr;
    rectHp = GetComponent<engine::RectTransform>();
}

void MonsterHPBar::OnLateFrame() {
    engine::Object* target = targetTr.Get();
    engine::RectTransform* parent = rectParent.Get();
    engine::Camera* main = mainCamera_.Get();
    if (!main || !main->Enabled()) {
        mainCamera_ = engine::Camera::Main();
        main = mainCamera_.Get();
    }
    if (!target || !parent || !main) return;
    const engine::Vector3 point = target->transform().Position() + offset;
    if (!projectedBy_.Same(main) || !engine::SameBits(point, projectedFrom_)) {
        screen_ = main->WorldToScreenPoint(point);
        // Behind the camera the depth is negative, and negating the whole vector mirrors x and y
        // too: (100, 50, -2) becomes (-100, -50, 2).
        if (screen_.z < 0) screen_ = -screen_;
        projectedBy_ = engine::CameraView(main);
        projectedFrom_ = point;
    }
    const auto local = placement_.Convert(*parent, {screen_.x, screen_.y}, hpCamera.Get());
    if (local) object().transform().SetLocalPosition({local->x, local->y, 0});
}

void MonsterHPBar::Destroy() {
    object().world().Destroy(&object());
}

}  // namespace battle
