/*
 * Sells base buildings and levelled upgrades for steel, driven by constant records instead of
 * separate code for each product. A Building is a one-time purchase kept as a flag, and a Line is
 * a level that rises to a cap at a linear price. The public methods only pick a record and pass it
 * to Build or Upgrade, which check, charge, store the result and repaint. Flags and levels live in
 * DataManager, and OnCreate and OnEnable restore the models and texts from them.
 */
#include "modes/base_build_manager.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/text/number_text.h"
#include "modes/base_shop.h"
#include "modes/stored_levels.h"
#include "state/data_manager.h"

namespace modes {

using state::DataManager;
using state::PropertyId;
using B = BaseBuildManager;

namespace {

std::int32_t Level(PropertyId id, std::int32_t cap) {
    return StoredLevel(id, cap);
}
// The property must hold a bool, since std::get throws on a variant that holds another type.
bool Flag(PropertyId id) {
    return std::get<bool>(DataManager::Get(id));
}
// Does nothing when the handle resolves to no text, so a label may be absent.
void Write(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->text = std::move(value);
}
std::string Digits(std::int64_t v) {
    return engine::IntegerText(v);
}
// The first `count` models of a list, shown; a count beyond the list shows all of it.
void ShowFirst(const std::vector<engine::Handle<engine::Object>>& models, std::int32_t count) {
    // A negative count is turned into 0 before the cast, which would otherwise wrap it to a huge
    // number and show the whole list.
    const std::size_t n =
        std::min<std::size_t>(models.size(), count < 0 ? 0 : static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < n; ++i) ShowModel(models[i]);
}

// Selects the wording and formula of a line's current text. WeaponLab also marks the line whose
// mesh renderer is switched on.
enum class Form { Tower, Multiplier, Store, WeaponLab };

}  // namespace

// Holds pointers to members instead of handles, so one constant record works for any manager
// instance; the handle is looked up with this->* at the time of use.
struct BaseBuildManager::Building {
    PropertyId owned;
    std::int32_t price;
    ObjectRef B::*model;
    TextRef B::*markerText;
    ImageRef B::*markerImage;
};

// The records below fill these fields by position, so reordering or inserting a field means
// changing each of them.
struct BaseBuildManager::Line {
    PropertyId level;
    std::optional<PropertyId> needs;  // the building an upgrade line belongs to
    std::int32_t cap;
    std::int32_t priceStep, priceBase;
    Form form;
    TextRef B::*current;
    TextRef B::*cost;
    ImageRef B::*markerImage;
    TextRef B::*markerText;
    std::vector<ObjectRef> B::*models;  // the store lines' models

    // Takes the level already reached and gives the price of the next one: the tower line costs
    // 500 at level 0 and 650 at level 1. The step is widened before multiplying, so the product is
    // not limited to 32 bits.
    std::int64_t Price(std::int32_t n) const { return static_cast<std::int64_t>(priceStep) * n + priceBase; }
};

namespace {

const B::Building kTower{PropertyId::ownBlueRubyTower, 5000, &B::blueRubyTowerObj, &B::ownBlueText,
                         &B::ownBlueImg};
const B::Building kStation{PropertyId::ownCosmicStation, 7500, &B::cosmicStationObj, &B::ownCosmicStationText,
                           &B::ownCosmicStationImg};
const B::Building kLab{PropertyId::ownMysticLab, 15000, &B::mysticLabObj, &B::ownMysticLabText,
                       &B::ownMysticLabImg};

// The upgrade can be bought only once the tower flag is set, and the closing nullptr means that no
// models appear as it rises.
const B::Line kTowerUp{PropertyId::blueRubyTowerUpgrade,
                       PropertyId::ownBlueRubyTower,
                       kTowerUpgradeCap,
                       150,
                       500,
                       Form::Tower,
                       &B::currentTowerUp,
                       &B::towerUpCost,
                       &B::towerUpImg,
                       &B::towerUpText,
                       nullptr};
const B::Line kStationUp{PropertyId::cosmicStationUpgrade,
                         PropertyId::ownCosmicStation,
                         kStationUpgradeCap,
                         250,
                         750,
                         Form::Multiplier,
                         &B::CurrentCosmicStationUp,
                         &B::cosmicStationUpCost,
                         &B::cosmicStationUpImg,
                         &B::cosmicStationUpMax,
                         nullptr};
const B::Line kLabUp{PropertyId::mysticLabUpgrade,
                     PropertyId::ownMysticLab,
                     kLabUpgradeCap,
                     500,
                     1000,
                     Form::Multiplier,
                     &B::currentMysticLabUp,
                     &B::mysticLabUpCost,
                     &B::mysticLabUpImg,
                     &B::mysticLabUpMax,
                     nullptr};
// Needs no building, so the first purchase is level 1 at 5000 and the second costs 8000. Its model
// list makes each level visible.
const B::Line kCosmicStore{PropertyId::cosmicStore,
                           std::nullopt,
                           kStoreCap,
                           3000,
                           5000,
                           Form::Store,
                           &B::currentCosmicStore,
                           &B::cosmicStoreCost,
                           &B::cosmicStoreImg,
                           &B::comsicStoreMax,
                           &B::cosmicStoreObj};
const B::Line kMysticStore{PropertyId::mysticStore,
                           std::nullopt,
                           kStoreCap,
                           5000,
                           10000,
                           Form::Store,
                           &B::currentMysticStore,
                           &B::mysticStoreCost,
                           &B::mysticStoreImg,
                           &B::mysticStoreMax,
                           &B::mysticStoreObj};
// Step and base are equal, so the prices run 7500, 15000, 22500 and so on up to the cap.
const B::Line kWeaponLab{PropertyId::weaponLab,
                         std::nullopt,
                         kWeaponLabCap,
                         7500,
                         7500,
                         Form::WeaponLab,
                         &B::currentWeaponLab,
                         &B::weaponLabCost,
                         &B::weaponLabImg,
                         &B::weaponLabDone,
                         nullptr};

// The order the panel repaints its current texts in.
const B::Line* const kLines[] = {&kTowerUp, &kStationUp, &kLabUp, &kMysticStore, &kCosmicStore, &kWeaponLab};

}  // namespace

const engine::MethodTable& BaseBuildManager::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("BuildBlueTower", &B::BuildBlueTower)
                                             .Add("BlueTowerUpgrade", &B::BlueTowerUpgrade)
                                             .Add("BuildCosmicStation", &B::BuildCosmicStation)
                                             .Add("CosmicStationUpgrade", &B::CosmicStationUpgrade)
                                             .Add("BuildMysticLab", &B::BuildMysticLab)
                                             .Add("MysticLabUp", &B::MysticLabUp)
                                             .Add("BuildCosmicStore", &B::BuildCosmicStore)
                                             .Add("BuildMysticStore", &B::BuildMysticStore)
                                             .Add("BuildWeaponLab", &B::BuildWeaponLab);
    return t;
}

void BaseBuildManager::OnCreate() {
    // Read once here; WriteCurrent uses this copy instead of asking DataManager again.
    english = DataManager::isEnglish();
    // Brings back the models of store levels bought earlier; later ones are added by AfterStep.
    ShowFirst(cosmicStoreObj, Level(PropertyId::cosmicStore, kStoreCap));
    ShowFirst(mysticStoreObj, Level(PropertyId::mysticStore, kStoreCap));
}

// Repaints prices, owned markers, maximum markers and current texts from the stored state each
// time it runs. It charges nothing and changes no level.
void BaseBuildManager::OnEnable() {
    for (const Line* line : {&kTowerUp, &kStationUp, &kLabUp, &kCosmicStore, &kMysticStore, &kWeaponLab})
        WritePrice(*line, Level(line->level, line->cap));
    for (const Building* b : {&kTower, &kStation, &kLab})
        if (Flag(b->owned)) ShowMarker(this->*b->markerImage, this->*b->markerText);
    for (const Line* line : kLines) ShowMaximum(*line, Level(line->level, line->cap));
    for (const Line* line : kLines) WriteCurrent(*line, Level(line->level, line->cap));
}

void BaseBuildManager::Build(const Building& b) {
    // Checked before paying, so a second press on an owned building costs nothing.
    if (Flag(b.owned)) return;
    // A refused payment returns before the model, the flag or the marker is touched.
    if (!PaySteel(b.price)) return;
    RefreshSteelText();
    ShowModel(this->*b.model);
    DataManager::Set(b.owned, true);
    ShowMarker(this->*b.markerImage, this->*b.markerText);
}

// One press raises the line by one level. A tower at level 2 costs 150 × 2 + 500 = 800; it then
// stands at level 3, shows 35 as its current value and asks 950 for the next step.
void BaseBuildManager::Upgrade(const Line& line) {
    // Lines without a required building skip this test, since an empty optional counts as false.
    if (line.needs && !Flag(*line.needs)) return;
    const std::int32_t n = Level(line.level, line.cap);
    // Must come before PaySteel, because nothing after the payment gives steel back.
    if (n >= line.cap) return;
    if (!PaySteel(line.Price(n))) return;
    // From here on n + 1 is the new level, and the repaints below take it as an argument instead
    // of reading it back.
    DataManager::Set(line.level, n + 1);
    WriteCurrent(line, n + 1);
    ShowMaximum(line, n + 1);
    WritePrice(line, n + 1);
    AfterStep(line, n + 1);
    RefreshSteelText();
}

void BaseBuildManager::WriteCurrent(const Line& line, std::int32_t n) {
    std::string text;
    switch (line.form) {
        case Form::Tower:
            // The parentheses matter: + binds tighter than ?:, so without them the English text
            // would lose its number. Level 0 gives 20, and each level adds 5.
            text = (english ? "Current : " : "현재 : ") + Digits(5 * n + 20);
            break;
        case Form::Multiplier:
            // Level 0 already stands for x1.5, and level 5 gives x2.
            text = (english ? "Current : x" : "현재 : x") + engine::DoubleText(1.5 + 0.1 * n);
            break;
        case Form::Store:
            // Each store counts for ten percent: three give "Current : x3(30%)" or "현재 : 3개
            // (30%)".
            text = english ? "Current : x" + Digits(n) + "(" + Digits(10 * n) + "%)"
                           : "현재 : " + Digits(n) + "개 (" + Digits(10 * n) + "%)";
            break;
        case Form::WeaponLab:
            text = english ? "Current : " + Digits(n) + " Level" : "현재 : 레벨 " + Digits(n);
            break;
    }
    Write(this->*line.current, std::move(text));
}

void BaseBuildManager::WritePrice(const Line& line, std::int32_t n) {
    Write(this->*line.cost, Digits(line.Price(n)));
}

// Only ever switches the marker on; below the cap it returns without hiding anything.
void BaseBuildManager::ShowMaximum(const Line& line, std::int32_t n) {
    if (n < line.cap) return;
    ShowMarker(this->*line.markerImage, this->*line.markerText);
    if (line.form == Form::WeaponLab)
        if (engine::MeshRenderer* r = weaponLabObj.Get()) r->SetEnabled(true);
}

void BaseBuildManager::AfterStep(const Line& line, std::int32_t n) {
    // The pointer is null for lines without a model list. Otherwise the first n models are shown
    // again, which includes the one just bought.
    if (line.models) ShowFirst(this->*line.models, n);
    if (line.form == Form::WeaponLab)
        if (engine::MeshRenderer* r = weaponLabObj.Get()) r->SetEnabled(true);
}

void BaseBuildManager::BuildBlueTower() {
    Build(kTower);
}
void BaseBuildManager::BlueTowerUpgrade() {
    Upgrade(kTowerUp);
}
void BaseBuildManager::BuildCosmicStation() {
    Build(kStation);
    // Repaints the steel text even if Build returned early; Build does so itself only after a
    // payment.
    RefreshSteelText();
}
void BaseBuildManager::CosmicStationUpgrade() {
    Upgrade(kStationUp);
}
void BaseBuildManager::BuildMysticLab() {
    Build(kLab);
    RefreshSteelText();
}
void BaseBuildManager::MysticLabUp() {
    Upgrade(kLabUp);
}
// Despite its name this goes through Upgrade: each press adds one store until the cap, instead of
// setting an owned flag.
void BaseBuildManager::BuildCosmicStore() {
    Upgrade(kCosmicStore);
}
void BaseBuildManager::BuildMysticStore() {
    Upgrade(kMysticStore);
}
// Also a levelled line, so pressing again after the first purchase buys the next level.
void BaseBuildManager::BuildWeaponLab() {
    Upgrade(kWeaponLab);
}

}  // namespace modes
