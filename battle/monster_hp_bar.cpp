#include "battle/monster_hp_bar.h"

#include "engine/core/world.h"
#include "engine/ui/canvas_point.h"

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
    if (!mainCamera_ || !mainCamera_->Enabled()) mainCamera_ = engine::Camera::Main();
    engine::Camera* main = mainCamera_.Get();
    if (!target || !parent || !main) return;
    engine::Vector3 screen = main->WorldToScreenPoint(target->transform().Position() + offset);
    if (screen.z < 0) screen = -screen;
    const auto local =
        engine::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y}, hpCamera.Get());
    if (local) transform().SetLocalPosition({local->x, local->y, 0});
}

void MonsterHPBar::Destroy() {
    object().world().Destroy(&object());
}

}  // namespace battle
