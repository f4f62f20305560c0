#include "battle/pickup_labels.h"

#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "state/data_manager.h"

namespace battle {

void PickupLabel::OnStart() {
    const Row& row = Kind();
    moveSpeed = row.moveSpeed;
    alphaSpeed = row.alphaSpeed;
    destroyTime = row.destroyTime;
    text = GetComponent<engine::TextMesh>();
    if (auto* t = text.Get()) {
        alpha = t->GetColor();
        t->SetText(std::string(state::DataManager::isEnglish() ? row.english : row.korean) +
                   std::to_string(Amount()));
    }
    object().world().Destroy(&object(), destroyTime);
}

void PickupLabel::OnPhysicsStep() {
    const float dt = engine::Time::Delta();
    transform().Translate({0, moveSpeed * dt, 0});
    alpha.a = alpha.a * (1 - std::min(dt * alphaSpeed, 1.0f));
    if (auto* t = text.Get()) t->SetColor(alpha);
}

const PickupLabel::Row& RubyText::Kind() const {
    static const Row row{"Ruby + ", "루비 + ", 2, 1, 3};
    return row;
}
const PickupLabel::Row& BlueRubyText::Kind() const {
    static const Row row{"Blue Ruby + ", "블루루비 + ", 2, 1, 3};
    return row;
}
const PickupLabel::Row& CosmicText::Kind() const {
    static const Row row{"CosmicMatter + ", "외계물질 + ", 1, 1, 2};
    return row;
}
const PickupLabel::Row& DarkStoneText::Kind() const {
    static const Row row{"Mystic Stone + ", "미지의돌 + ", 2, 1, 3};
    return row;
}
const PickupLabel::Row& TitaniumText::Kind() const {
    static const Row row{"Titanium + ", "티타늄 + ", 2, 1, 3};
    return row;
}

}  // namespace battle
