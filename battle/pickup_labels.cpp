#include "battle/pickup_labels.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"

namespace battle {

namespace {

// A world's labels whose time is up, switched off, each with the template it was made from.
class ParkedLabels {
  public:
    // Made at a world's first payout with room for a few, so the first label to go allocates
    // nothing on its own frame.
    explicit ParkedLabels(engine::World&) { parked_.reserve(8); }

    void Add(engine::Object& label) { parked_.emplace_back(&label); }
    // A parked label of `from`, taken off the list; null when none waits.
    engine::Object* Take(const engine::TemplateRef& from) {
        for (std::size_t i = 0; i < parked_.size(); ++i) {
            engine::Object* o = parked_[i].Get();
            if (!o || o->SourceTemplate() != from) continue;
            parked_.erase(parked_.begin() + static_cast<std::ptrdiff_t>(i));
            return o;
        }
        std::erase_if(parked_, [](const engine::Handle<engine::Object>& h) { return !h; });
        return nullptr;
    }

  private:
    std::vector<engine::Handle<engine::Object>> parked_;
};

// Room for the longest text a label shows (a prefix and a 32-bit amount), made with the label so
// that its first showing, on the frame after the payout, allocates nothing.
constexpr std::size_t kTextRoom = 48;

}  // namespace

const engine::MethodTable& PickupLabel::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods()).Add("Park", &PickupLabel::Park);
    return t;
}

void PickupLabel::MakeRoom() {
    if (auto* t = GetComponent<engine::TextMesh>()) t->ReserveText(kTextRoom);
    (void)Methods();
    static const std::string& park = engine::InternMethodName("Park");
    (void)park;
}

void PickupLabel::OnCreate() {
    MakeRoom();  // with the label, on the payout's frame, before its first showing
}

void PickupLabel::OnEnable() {
    if (Started()) Show();  // placed again; a new label waits for its start step
}

void PickupLabel::OnStart() {
    Show();
}

void PickupLabel::Show() {
    const Row& row = Kind();
    moveSpeed = row.moveSpeed;
    alphaSpeed = row.alphaSpeed;
    destroyTime = row.destroyTime;
    if (!text) text = GetComponent<engine::TextMesh>();
    if (auto* t = text.Get()) {
        if (!colorKept_) {
            shownColor_ = t->GetColor();
            colorKept_ = true;
        }
        t->SetColor(shownColor_);
        alpha = shownColor_;
        // The prefix and the amount's digits, as "prefix" + std::to_string(amount) would give.
        const std::string_view prefix = state::DataManager::isEnglish() ? row.english : row.korean;
        char shown[kTextRoom];
        const std::size_t n = std::min(prefix.size(), kTextRoom - 12);
        std::copy_n(prefix.data(), n, shown);
        const auto end = std::to_chars(shown + n, shown + kTextRoom, Amount()).ptr;
        t->AssignText(std::string_view(shown, static_cast<std::size_t>(end - shown)));
    }
    if (object().SourceTemplate())
        Invoke("Park", destroyTime);
    else
        object().world().Destroy(&object(), destroyTime);
}

void PickupLabel::Park() {
    object().SetActive(false);
    object().world().Service<ParkedLabels>().Add(object());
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
    engine::World& world = engine::World::Current();
    if (engine::Object* again = world.Service<ParkedLabels>().Take(label)) {
        again->transform().SetPosition(at);
        again->transform().SetRotation(engine::Quaternion::Identity());
        if (auto* l = again->GetComponent<Label>()) l->*field = engine::ToInt32Saturating(amount);
        again->SetActive(true);
        return;
    }
    engine::Object* made = world.Instantiate(label, at, engine::Quaternion::Identity());
    if (auto* l = made ? made->GetComponent<Label>() : nullptr) l->*field = engine::ToInt32Saturating(amount);
}

void PrepareLabel(engine::World& world, const engine::TemplateRef& label) {
    if (!label) return;
    engine::Object* made = world.Instantiate(label);
    if (!made) return;
    // Within a scene's build its steps wait for the build's end, when it is off already: its
    // create step comes at its first placing, with the room made here.
    made->SetActive(false);
    for (PickupLabel* l : made->ComponentsOf<PickupLabel>()) l->MakeRoom();
    world.Service<ParkedLabels>().Add(*made);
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
