/*
 * Turns a loot crate's roll into a payout and, for some kinds, an announcement. Pay looks the roll
 * up in the table supplied by the concrete crate, then raises a stored total or sets a one-time
 * item flag. Pop-up payouts fill the shared widgets that OnStart found, with a picture from the
 * subclass's SpriteOf, and Announce then queues OpenItemUI, which stops game time. Totals raised
 * here are stored with saturating sums before the HUD is refreshed from them. Widgets and HUD are
 * null-checked, so a payout is still stored in a scene that lacks them.
 */
#include "battle/item_crate.h"

#include <string>

#include "battle/combat_rules.h"
#include "battle/in_game_ui_manager.h"
#include "battle/pickup_labels.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"
#include "state/stored_range.h"

namespace battle {

using state::DataManager;

namespace {

// 40 of 255 is about 0.157, which leaves the pop-up's background mostly see-through whatever
// colour is chosen for it.
constexpr float kBackgroundAlpha = 40.0f / 255.0f;

// The language flag is read at each call, so the text follows the setting in force when the payout
// is made.
const char* Pick(const char* english, const char* korean) {
    return DataManager::isEnglish() ? english : korean;
}

void Write(const engine::Handle<engine::Text>& t, std::string text) {
    if (auto* txt = t.Get()) txt->text = std::move(text);
}

}  // namespace

const engine::MethodTable& ItemCrate::Methods() const {
    // OpenItemUI is entered under the name that Announce passes to Invoke, so the two strings must
    // change together. The table is static and is built once, on the first call.
    static const engine::MethodTable t =
        engine::MethodTable(&StateBase::Methods()).Add("OpenItemUI", &ItemCrate::OpenItemUI);
    return t;
}

void ItemCrate::OnStart() {
    CrateBase::OnStart();
    engine::Object* canvas = object().world().FindByName("Canvas");
    engine::Transform* panel = canvas ? canvas->transform().Find("GetItemUI") : nullptr;
    itemUI = panel ? &panel->object() : nullptr;
    engine::Transform* back =
        canvas ? canvas->transform().Find("GetItemUI/Background/GetItemBackground") : nullptr;
    // Without the background the text and picture handles stay empty, and later writes to them are
    // skipped.
    if (!back) return;
    itemBackGround = back->object().GetComponent<engine::Image>();
    // The index is checked against ChildCount first, so a background with fewer children yields
    // null instead of an out-of-range request.
    auto child = [&](int i) -> engine::Object* {
        engine::Transform* c = i < back->ChildCount() ? back->GetChild(i) : nullptr;
        return c ? &c->object() : nullptr;
    };
    // The children are told apart by position alone: name, description, count, picture. Reordering
    // the three texts in the scene would still find a Text in each place and silently swap their
    // contents.
    if (auto* o = child(0)) itemName = o->GetComponent<engine::Text>();
    if (auto* o = child(1)) itemExp = o->GetComponent<engine::Text>();
    if (auto* o = child(2)) itemEA = o->GetComponent<engine::Text>();
    if (auto* o = child(3)) itemImg = o->GetComponent<engine::Image>();
}

std::int32_t ItemCrate::Draw() {
    return DrawChance();
}

// Clears the tint left by an earlier pop-up. ShowItem colours the picture only when its card has a
// tint, and GetBlueRuby sets no picture colour at all, so either would otherwise show the old one.
void ItemCrate::PreparePopup() {
    if (auto* img = itemImg.Get()) img->color = engine::Color::White();
}

void ItemCrate::Pay(std::int32_t roll) {
    const LootRow& row = RowFor(Table(), roll);
    switch (row.kind) {
        case LootRow::Kind::Rubies: {
            // The payout is amount + perMultiple × Multiple(). A row with amount 10 and
            // perMultiple 5 pays 25 at a multiple of 3, and just 10 in a crate that keeps the base
            // multiple of 0. Both steps saturate, so a large product stops at the 32-bit limit
            // instead of wrapping.
            const std::int32_t grown = engine::SaturatingMul(row.perMultiple, Multiple());
            GetRuby(engine::SaturatingAdd(row.amount, grown));
            return;
        }
        case LootRow::Kind::RubyPopup:
            // Two totals grow by the same amount, and the sums are done in 64 bits although the
            // row holds 32. The HUD is given the total read back after the store, so this must
            // come before UpdateRuby.
            DataManager::ruby(engine::SaturatingAdd<std::int64_t>(DataManager::ruby(), row.amount));
            DataManager::earnRuby(engine::SaturatingAdd<std::int64_t>(DataManager::earnRuby(), row.amount));
            if (auto* hud = InGameUIManager::instance()) hud->UpdateRuby(DataManager::ruby());
            ShowRubyPopup(row.amount);
            return;
        case LootRow::Kind::Item: {
            const ItemCard* card = FindItemCard(row.flag);
            // std::get<bool> needs the row's flag to name a bool property; another type would
            // throw.
            const bool owned = std::get<bool>(DataManager::Get(row.flag));
            // An item is given once. A repeat pays the row's fallback in blue rubies or rubies,
            // and so does a flag with no card, which leaves that flag unset because there would be
            // nothing to announce.
            if (owned || !card) {
                if (row.fallbackBlue)
                    GetBlueRuby(row.fallback);
                else
                    GetRuby(row.fallback);
                return;
            }
            DataManager::Set(row.flag, true);
            ShowItem(*card);
            return;
        }
        case LootRow::Kind::BlueRubies:
            GetBlueRuby(row.amount);
            return;
        case LootRow::Kind::Stones:
            GetStone(row.amount);
            return;
    }
}

void ItemCrate::ShowItem(const ItemCard& card) {
    Write(itemName, Pick(card.englishName, card.koreanName));
    Write(itemExp, Pick(card.englishExp, card.koreanExp));
    // An item has no amount, so the count is blanked; otherwise the "x" figure of an earlier ruby
    // pop-up would stay on show.
    Write(itemEA, " ");
    if (auto* t = itemName.Get()) t->color = card.nameColor;
    if (auto* bg = itemBackGround.Get()) bg->color = card.background.WithAlpha(kBackgroundAlpha);
    if (auto* img = itemImg.Get()) {
        img->sprite = SpriteOf(card.picture);
        // Cards without a tint rely on the white set by PreparePopup.
        if (card.tint) img->color = *card.tint;
    }
    Announce();
}

void ItemCrate::ShowRubyPopup(std::int32_t amount) {
    if (auto* img = itemImg.Get()) {
        img->sprite = SpriteOf(Picture::Ruby);
        img->color = engine::Color::FromBytes(255, 125, 109);
    }
    // The name keeps the colour it has.
    if (auto* bg = itemBackGround.Get())
        bg->color = engine::Color::FromBytes(255, 255, 0).WithAlpha(kBackgroundAlpha);
    Write(itemName, Pick("Ruby", "루비"));
    Write(itemExp, Pick("Jewelry that can buy special items", "특수 아이템을 구매할 수 있는 보석"));
    Write(itemEA, "x" + std::to_string(amount));
    Announce();
}

void ItemCrate::GetBlueRuby(std::int32_t rubyNum) {
    DataManager::blueRuby(engine::SaturatingAdd<std::int64_t>(DataManager::blueRuby(), rubyNum));
    DataManager::earnBlueRuby(engine::SaturatingAdd<std::int64_t>(DataManager::earnBlueRuby(), rubyNum));
    if (auto* hud = InGameUIManager::instance()) hud->UpdateBlueRuby(DataManager::blueRuby());
    if (auto* img = itemImg.Get()) img->sprite = SpriteOf(Picture::BlueRuby);
    if (auto* t = itemName.Get()) t->color = engine::Color::FromBytes(255, 253, 0);
    if (auto* bg = itemBackGround.Get())
        bg->color = engine::Color::FromBytes(255, 255, 0).WithAlpha(kBackgroundAlpha);
    Write(itemEA, "x" + std::to_string(rubyNum));
    Write(itemName, Pick("Blue Ruby", "블루 루비"));
    Write(itemExp, Pick("Resources used for skill development", "스킬 개발실에 사용되는 자원"));
    Announce();
}

void ItemCrate::GetStone(std::int32_t stone) {
    // The stones are kept in mysticTicket, and that same total goes to the HUD's stone counter.
    DataManager::mysticTicket(engine::SaturatingAdd<std::int64_t>(DataManager::mysticTicket(), stone));
    if (auto* hud = InGameUIManager::instance()) hud->UpdateStone(DataManager::mysticTicket());
    PlaceLabel(&DarkStoneText::stone, stoneText, stoneHudPos, stone);
    PlayEffect(dropStoneParticle);
}

// Widgets are filled before this call, so the panel opens with its contents complete. The delay
// runs through Invoke, which finds the method by the name registered in Methods.
void ItemCrate::Announce() {
    Invoke("OpenItemUI", 1);
}

void ItemCrate::OpenItemUI() {
    if (auto* panel = itemUI.Get()) panel->SetActive(true);
    // Nothing in this class sets the time scale back, so the battle stays paused until other code
    // does.
    object().world().SetTimeScale(0);
}

// Each crate knows only the pictures its own payouts use; any other value gives an empty sprite
// name. A new item in a crate's table therefore needs a case here as well.
std::string CrateState::SpriteOf(Picture picture) const {
    switch (picture) {
        case Picture::Ruby:
            return ruby;
        case Picture::Armor:
            return armor;
        case Picture::Gun:
            return gun;
        case Picture::Amp:
            return amp;
        case Picture::Boots:
            return boots;
        default:
            return {};
    }
}

void PurpleCrate::SwitchOffGlow() {
    if (auto* glow = purpleParticle.Get()) glow->SetActive(false);
}

std::string PurpleCrate::SpriteOf(Picture picture) const {
    switch (picture) {
        case Picture::Ruby:
            return ruby;
        case Picture::DroneAmp:
            return droneAmp;
        case Picture::MechBoots:
            return mechBoots;
        case Picture::MechSuit:
            return mechSuit;
        case Picture::MissileBojo:
            return missileBojo;
        default:
            return {};
    }
}

void GoldenCrateBase::SwitchOffGlow() {
    if (auto* glow = yellowParticle.Get()) glow->SetActive(false);
}

std::string GoldenCrate::SpriteOf(Picture picture) const {
    switch (picture) {
        case Picture::CommanderRifle:
            return commanderRifle;
        case Picture::CommanderPistol:
            return commanderPistol;
        case Picture::TankParts:
            return tankParts;
        case Picture::LightBomb:
            return lightBomb;
        default:
            return {};
    }
}

std::string GoldenCrate2::SpriteOf(Picture picture) const {
    switch (picture) {
        case Picture::MechPistol:
            return mechPistol;
        case Picture::MechRifle:
            return mechRifle;
        case Picture::DroneParts:
            return droneParts;
        default:
            return {};
    }
}

// Feeds the perMultiple part of this crate's ruby rows in Pay, with 1 and 5 passed as the bounds
// for the stored value.
std::int32_t GoldenCrate3::Multiple() const {
    return state::StoredWithin(state::PropertyId::worldBossMultiple, 1, 5);
}

std::string GoldenCrate3::SpriteOf(Picture picture) const {
    switch (picture) {
        case Picture::GeneralHelmet:
            return generalHelmet;
        case Picture::GeneralSuit:
            return generalSuit;
        case Picture::GeneralRifle:
            return generalRifle;
        case Picture::BlueRuby:
            return blueRuby;
        default:
            return {};
    }
}

// Same bounds as GoldenCrate3, but read from the second world boss's own property, so the two
// crates grow independently.
std::int32_t GoldenCrate4::Multiple() const {
    return state::StoredWithin(state::PropertyId::worldBoss2Multiple, 1, 5);
}

std::string GoldenCrate4::SpriteOf(Picture picture) const {
    switch (picture) {
        case Picture::PlasmaHelmet:
            return plasmaHelmet;
        case Picture::PlasmaSuit:
            return plasmaSuit;
        case Picture::PlasmaRifle:
            return plasmaRifle;
        case Picture::BlueRuby:
            return blueRuby;
        default:
            return {};
    }
}

}  // namespace battle
