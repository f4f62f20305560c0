#include "battle/pickup_labels.h"

#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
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

template <class Label>
void PlacePickupLabel(std::int32_t Label::*field, const engine::TemplateRef& label, engine::Vector3 at,
                      std::int64_t amount) {
    if (!label) return;
    engine::Object* made = engine::World::Current().Instantiate(label, at, engine::Quaternion::Identity());
    if (auto* l = made ? made->GetComponent<Label>() : nullptr) l->*field = engine::ToInt32Saturating(amount);
}

template void PlacePickupLabel<RubyText>(std::int32_t RubyText::*, const engine::TemplateRef&, engine::Vector3,
                                         std::int64_t);
template void PlacePickupLabel<BlueRubyText>(std::int32_t BlueRubyText::*, const engine::TemplateRef&,
                                             engine::Vector3, std::int64_t);
template void PlacePickupLabel<CosmicText>(std::int32_t CosmicText::*, const engine::TemplateRef&,
                                           engine::Vector3, std::int64_t);
template void PlacePickupLabel<DarkStoneText>(std::int32_t DarkStoneText::*, const engine::TemplateRef&,
                                              engine::Vector3, std::int64_t);

}  // namespace battle
