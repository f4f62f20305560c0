/*
 * Looks up the typed text in a fixed coupon table, adds the reward to a balance and to its earned
 * total, and marks the coupon as used. The mark is a boolean property per coupon in DataManager,
 * read before paying and written after. An attempt ends with a request to show either the fail
 * panel or the success panel.
 */
#include "services/confirm_coupon.h"

#include <cstdint>

#include "engine/core/object.h"
#include "engine/math/checked.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "state/data_manager.h"
#include "state/state_events.h"

namespace services {
namespace {

using state::DataManager;
using state::PropertyId;

enum class Reward { Cosmic, BlueRuby };

// `flag` must name a bool property, because Confirm reads it with std::get<bool>, which throws for
// another type. `amountText` is not derived from `amount`, so the two must be changed together:
// 300 goes with "x300".
struct Coupon {
    const char* code;
    PropertyId flag;
    Reward reward;
    std::int64_t amount;
    const char* amountText;
};

// Compared in this order; the first match decides.
constexpr Coupon kCoupons[] = {
    {"달빛상자", PropertyId::coupon1, Reward::Cosmic, 50, "x50"},
    {"새벽의별빛", PropertyId::coupon2, Reward::Cosmic, 50, "x50"},
    {"맑은바람", PropertyId::coupon3, Reward::Cosmic, 50, "x50"},
    {"노을정원", PropertyId::blueCoupon, Reward::BlueRuby, 300, "x300"},
    {"은하여행", PropertyId::cosmicCoupon, Reward::Cosmic, 500, "x500"},
};

constexpr engine::Color kCosmicTint = engine::Color::FromBytes(0, 201, 255);

void SetShown(const engine::Handle<engine::Object>& panel) {
    if (engine::Object* o = panel.Get()) o->SetActive(true);
}

}  // namespace

void ConfirmCoupon::Confirm() {
    const std::string typed = inputText ? inputText->GetText() : std::string();
    const Coupon* match = nullptr;
    for (const Coupon& c : kCoupons)
        if (typed == c.code) {
            match = &c;
            break;
        }
    // The null test comes first because match->flag is read right after it. An unknown code and a
    // used one end alike, with nothing paid.
    if (!match || std::get<bool>(DataManager::Get(match->flag))) {
        SetShown(FailUI);
        return;
    }
    if (match->reward == Reward::Cosmic) {
        DataManager::cosmic(engine::SaturatingAdd(DataManager::cosmic(), match->amount));
        DataManager::earnCosmic(engine::SaturatingAdd(DataManager::earnCosmic(), match->amount));
        // Raised after both writes, so a listener that reads the balance during the call finds the
        // new amount.
        state::RefreshRequested().Raise(state::PropertyId::cosmic);
    } else {
        DataManager::blueRuby(engine::SaturatingAdd(DataManager::blueRuby(), match->amount));
        DataManager::earnBlueRuby(engine::SaturatingAdd(DataManager::earnBlueRuby(), match->amount));
        state::RefreshRequested().Raise(state::PropertyId::blueRuby);
    }
    DataManager::Set(match->flag, true);
    if (engine::Image* img = rewardImg.Get()) {
        const bool cosmic = match->reward == Reward::Cosmic;
        img->sprite = cosmic ? cosmicImg : rubyImg;
        img->color = cosmic ? kCosmicTint : engine::Color::White();
    }
    if (engine::Text* ea = rewardEa.Get()) ea->text = match->amountText;
    SetShown(SuccessUI);
}

const engine::MethodTable& ConfirmCoupon::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("Confirm", &ConfirmCoupon::Confirm);
    return t;
}

}  // namespace services
