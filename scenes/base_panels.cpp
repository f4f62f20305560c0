/*
 * Builds the defence battle's HUD and the two base shop panels as object trees: a root with its
 * manager component, then child texts, images and buttons. Small table-driven helpers create the
 * children and store their handles in the manager fields that pointers to members select; a child
 * the manager needn't reach gets no field. The shops start from a hidden panel, whereas the HUD's
 * root is an ordinary element. Buttons are bound to manager methods by name, and each builder
 * returns the manager it has filled.
 */
#include "scenes/base_panels.h"

#include <initializer_list>
#include <utility>

#include "engine/core/world.h"
#include "modes/base_build_manager.h"
#include "modes/base_upgrade_manager.h"
#include "modes/def_in_game_ui_manager.h"
#include "scenes/lobby/progress_widgets.h"
#include "scenes/lobby/shop_widgets.h"
#include "state/data_manager.h"

namespace scenes {

using namespace shops;
using engine::Object;
using engine::Transform;

namespace {

using H = modes::DefInGameUIManager;
using Bd = modes::BaseBuildManager;
using U = modes::BaseUpgradeManager;

// A row joins the field that receives the handle to the name of the new object. The name is a
// separate string, so renaming the member doesn't rename the object.
template <class C>
using TextField = std::pair<engine::Handle<engine::Text> C::*, const char*>;
// The separate type keeps an image field out of a text table at compile time.
template <class C>
using ImageField = std::pair<engine::Handle<engine::Image> C::*, const char*>;

// Each row creates one child under t and writes its handle into c. All rows of a call get the same
// text, so a child with words of its own is added by a direct AddText call.
template <class C>
void Texts(engine::World& w, Transform& t, C& c, std::initializer_list<TextField<C>> fields,
           const char* text = "") {
    for (auto [field, name] : fields) c.*field = progress::AddText(w, name, t, text);
}
// Marker texts: authored words, disabled until the line is owned or full.
template <class C>
void Markers(engine::World& w, Transform& t, C& c, std::initializer_list<TextField<C>> fields,
             const char* text) {
    // The label starts switched off but its handle is set at once, so the manager can turn it on
    // later without searching for it.
    for (auto [field, name] : fields) c.*field = AddOffLabel(w, name, t, text);
}
template <class C>
void Images(engine::World& w, Transform& t, C& c, std::initializer_list<ImageField<C>> fields) {
    for (auto [field, name] : fields) c.*field = AddImage(w, name, t);
}
// Each string is used twice, as the button's name and as the method it is bound to, so it must
// match the name under which the target registers that method.
void Buttons(engine::World& w, Transform& t, engine::Behaviour& target,
             std::initializer_list<const char*> methods) {
    for (const char* method : methods) AddBoundButton(w, method, t, target, method);
}

// A switch pair: the button that shows the stored state is the visible one.
Object* PairButton(engine::World& w, Transform& t, H& hud, const char* name, const char* method, bool shown) {
    // The HUD keeps the button's object, not the component, because the whole object is shown or
    // hidden.
    Object* o = &AddBoundButton(w, name, t, hud, method)->object();
    o->SetActive(shown);
    return o;
}

}  // namespace

modes::DefInGameUIManager& BuildDefenceHud(engine::World& w, Transform& parent) {
    Object* root = progress::Element(w, "DefInGameUIManager", parent);
    auto& hud = *root->AddComponent<H>();
    Transform& t = root->transform();
    Texts<H>(w, t, hud,
             {{&H::crystalText, "crystalText"},
              {&H::cosmicText, "cosmicText"},
              {&H::rubyText, "rubyText"},
              {&H::blueRubyText, "blueRubyText"},
              {&H::stoneText, "stoneText"},
              {&H::steelText, "steelText"}});

    // BaseInfo is an element of its own, so hiding or moving it takes the captions and values
    // along while the resource counters and switches stay.
    Object* info = progress::Element(w, "BaseInfo", t);
    Transform& it = info->transform();
    progress::AddText(w, "baseInfoTitle", it, "기지 정보");
    // Fixed captions, whose handles the HUD doesn't keep. The ending Text keeps a caption's name
    // apart from its value's: baseHpText goes with baseHp. The last one, cannonRangeText, goes
    // with the value cannonReach.
    for (auto [name, words] :
         std::initializer_list<std::pair<const char*, const char*>>{{"baseHpText", "기지 체력"},
                                                                    {"baseFixText", "기지 회복"},
                                                                    {"ownTurretText", "보유 기지 터렛"},
                                                                    {"turretAtkText", "기지 터렛 공격력"},
                                                                    {"turretAsText", "기지 터렛 공격 딜레이"},
                                                                    {"turretRangeText", "기지 터렛 사거리"},
                                                                    {"cannonAtkText", "기지 캐논 공격력"},
                                                                    {"cannonAsText", "기지 캐논 공격 딜레이"},
                                                                    {"cannonRangeText", "기지 캐논 사거리"}})
        progress::AddText(w, name, it, words);
    // One value for each of the nine captions, in the same order; these handles are kept so that
    // the HUD can write the figures.
    Texts<H>(w, it, hud,
             {{&H::baseHp, "baseHp"},
              {&H::baseFix, "baseFix"},
              {&H::ownTurret, "ownTurret"},
              {&H::turretAtk, "turretAtk"},
              {&H::turretAs, "turretAs"},
              {&H::turretRange, "turretRange"},
              {&H::cannonAtk, "cannonAtk"},
              {&H::cannonAs, "cannonAs"},
              {&H::cannonReach, "cannonReach"}});

    // The component leaves the pairs as the scene shows them; the scene shows the stored state.
    const bool mute = state::DataManager::mute();
    const bool vibe = state::DataManager::vibe();
    // The mute buttons are named after the state, not after what they do: with mute stored as
    // true, muteOnBtn is visible and a press calls MuteOff.
    hud.muteOnBtn = PairButton(w, t, hud, "muteOnBtn", "MuteOff", mute);
    hud.muteOffBtn = PairButton(w, t, hud, "muteOffBtn", "MuteOn", !mute);
    // The vibration pair works the other way round, with the action as the name: with vibe stored
    // as false, vibeOnBtn is visible and a press calls VibeOn. Copying the mute pair's conditions
    // here would show the wrong button.
    hud.vibeOnBtn = PairButton(w, t, hud, "vibeOnBtn", "VibeOn", !vibe);
    hud.vibeOffBtn = PairButton(w, t, hud, "vibeOffBtn", "VibeOff", vibe);
    return hud;
}

// The shop has nine lines: three buildings, an upgrade for each, two stores and the weapon lab.
// Each has a field marker, an image and a button in the lists below, so a new line needs an entry
// in all of them.
modes::BaseBuildManager& BuildBaseBuildShop(engine::World& w, Transform& parent) {
    Object* root = progress::HiddenPanel(w, "BaseBuildManager", parent);
    auto& shop = *root->AddComponent<Bd>();
    Transform& t = root->transform();
    // Fixed words with no text field in the shop. Their figures have to agree with the caps in
    // modes/stored_levels.h: the blue tower's 20 plus 16 upgrades of 5 gives the stated maximum of
    // 100, and 5 stores of 10% give 50%. The last three rows are literal prices, so a changed
    // building price has to be changed here too.
    for (auto [name, words] : std::initializer_list<std::pair<const char*, const char*>>{
             {"buildTitle", "기지 건설"},
             {"blueTowerTitle", "블루 루비 채굴기"},
             {"blueTowerExp", "일일 보상 블루 루비 +20"},
             {"blueUpTitle", "채굴기 업그레이드"},
             {"blueUpExp", "블루 루비 일일 보상 +5"},
             {"blueUpMax", "최대 : 100"},
             {"cosmicStationTitle", "외계물질 공장"},
             {"cosmicStationExp", "필드 몬스터 외계물질 보상 x1.5 (보스 제외)"},
             {"cosmicStationUpTitle", "외계물질 공장 업그레이드"},
             {"cosmicStationUpExp", "획득 배수 0.1 증가"},
             {"mysticLabTitle", "미지의 돌 연구소"},
             {"mysticLabExp", "필드 몬스터 미지의 돌 보상 x1.5 (보스 제외)"},
             {"mysticLabUpTitle", "연구소 업그레이드"},
             {"mysticLabUpExp", "획득 배수 0.1 증가"},
             {"cosmicStoreTitle", "외계물질 저장소"},
             {"cosmicStoreExp", "건설 시 외계물질 사용량 10% 감소"},
             {"cosmicStoreMax", "최대 : x5(50%)"},
             {"mysticStoreTitle", "미지의 돌 저장소"},
             {"mysticStoreExp", "건설 시 미지의 돌 사용량 10% 감소"},
             {"weaponLabTitle", "무기 연구소"},
             {"weaponLabExp", "새로운 타워, 기술 사용 가능"},
             {"weaponLabMax", "최대 : 2 레벨"},
             {"blueTowerPrice", "5000"},
             {"cosmicStationPrice", "7500"},
             {"mysticLabPrice", "15000"}})
        progress::AddText(w, name, t, words);
    // The markers carry their field names; where the panel's text table names the same element
    // (cosmicStationUpMax, mysticLabUpMax, mysticStoreMax, weaponLabDone) it is that one object.
    Markers<Bd>(w, t, shop,
                {{&Bd::ownBlueText, "ownBlueText"},
                 {&Bd::ownCosmicStationText, "ownCosmicStationText"},
                 {&Bd::ownMysticLabText, "ownMysticLabText"},
                 {&Bd::comsicStoreMax, "comsicStoreMax"},
                 {&Bd::weaponLabDone, "weaponLabDone"}},
                "완료");
    // The word 완료 above means done, 최대 means maximum. The marker comsicStoreMax, spelled like its
    // member, is a different object from the text cosmicStoreMax.
    Markers<Bd>(w, t, shop,
                {{&Bd::towerUpText, "towerUpText"},
                 {&Bd::cosmicStationUpMax, "cosmicStationUpMax"},
                 {&Bd::mysticLabUpMax, "mysticLabUpMax"},
                 {&Bd::mysticStoreMax, "mysticStoreMax"}},
                "최대");
    // These labels also start switched off, but no shop field receives their handles.
    for (const char* name :
         {"blueTowerDone", "cosmicStationDone", "mysticLabDone", "cosmicStoreDone", "mysticStoreDone"})
        AddOffLabel(w, name, t, "완료");
    for (const char* name : {"blueUpDone", "cosmicStationUpDone", "mysticLabUpDone"})
        AddOffLabel(w, name, t, "최대");
    // One image for each line, in the order of the buttons below.
    Images<Bd>(w, t, shop,
               {{&Bd::ownBlueImg, "ownBlueImg"},
                {&Bd::towerUpImg, "towerUpImg"},
                {&Bd::ownCosmicStationImg, "ownCosmicStationImg"},
                {&Bd::cosmicStationUpImg, "cosmicStationUpImg"},
                {&Bd::ownMysticLabImg, "ownMysticLabImg"},
                {&Bd::mysticLabUpImg, "mysticLabUpImg"},
                {&Bd::cosmicStoreImg, "cosmicStoreImg"},
                {&Bd::mysticStoreImg, "mysticStoreImg"},
                {&Bd::weaponLabImg, "weaponLabImg"}});
    // Six pairs of a current value and a cost. The three buildings have none; their prices are
    // among the fixed words above.
    Texts<Bd>(w, t, shop,
              {{&Bd::towerUpCost, "towerUpCost"},
               {&Bd::currentTowerUp, "currentTowerUp"},
               {&Bd::CurrentCosmicStationUp, "CurrentCosmicStationUp"},
               {&Bd::cosmicStationUpCost, "cosmicStationUpCost"},
               {&Bd::currentMysticLabUp, "currentMysticLabUp"},
               {&Bd::mysticLabUpCost, "mysticLabUpCost"},
               {&Bd::currentCosmicStore, "currentCosmicStore"},
               {&Bd::cosmicStoreCost, "cosmicStoreCost"},
               {&Bd::currentMysticStore, "currentMysticStore"},
               {&Bd::mysticStoreCost, "mysticStoreCost"},
               {&Bd::currentWeaponLab, "currentWeaponLab"},
               {&Bd::weaponLabCost, "weaponLabCost"}});
    Buttons(w, t, shop,
            {"BuildBlueTower", "BlueTowerUpgrade", "BuildCosmicStation", "CosmicStationUpgrade",
             "BuildMysticLab", "MysticLabUp", "BuildCosmicStore", "BuildMysticStore", "BuildWeaponLab"});
    // The switch is given the root, which holds everything built above, so the panel goes as a
    // whole.
    progress::AddPanelSwitch(w, "closeBtn", t, *root, false);
    return shop;
}

// The shop has ten lines: hit points, repair, turrets, turret attack, delay and range, then the
// cannon and its attack, delay and reach. Markers, images and buttons each list all ten in this
// order, which makes a missing entry easy to spot.
modes::BaseUpgradeManager& BuildBaseUpgradeShop(engine::World& w, Transform& parent) {
    Object* root = progress::HiddenPanel(w, "BaseUpgradeManager", parent);
    auto& shop = *root->AddComponent<U>();
    Transform& t = root->transform();
    Markers<U>(w, t, shop,
               {{&U::maxHpText, "maxHpText"},
                {&U::maxFixText, "maxFixText"},
                {&U::maxTurretText, "maxTurretText"},
                {&U::maxAtkText, "maxAtkText"},
                {&U::maxASText, "maxASText"},
                {&U::maxRangeText, "maxRangeText"},
                {&U::maxCannon, "maxCannon"},
                {&U::maxCannonAtk, "maxCannonAtk"},
                {&U::maxCannonAs, "maxCannonAs"},
                {&U::maxCannonReach, "maxCannonReach"}},
               "최대");
    Images<U>(w, t, shop,
              {{&U::hpImg, "hpImg"},
               {&U::fixImg, "fixImg"},
               {&U::buyTurretImg, "buyTurretImg"},
               {&U::atkImg, "atkImg"},
               {&U::imageAS, "imageAS"},
               {&U::imageRange, "imageRange"},
               {&U::cannonImg, "cannonImg"},
               {&U::cannonAtkImg, "cannonAtkImg"},
               {&U::cannonAsImg, "cannonAsImg"},
               {&U::cannonReachImg, "cannonReachImg"}});
    // Nine pairs of a current value and a cost. The cannon, the tenth line, has no current value,
    // and its cost follows separately.
    Texts<U>(w, t, shop,
             {{&U::currentHpText, "currentHpText"},
              {&U::hpCost, "hpCost"},
              {&U::currentFixText, "currentFixText"},
              {&U::fixCost, "fixCost"},
              {&U::currentTurretText, "currentTurretText"},
              {&U::turretCost, "turretCost"},
              {&U::currentAtkText, "currentAtkText"},
              {&U::atkCost, "atkCost"},
              {&U::currentAsText, "currentAsText"},
              {&U::asCost, "asCost"},
              {&U::currentRangeText, "currentRangeText"},
              {&U::rangeCost, "rangeCost"},
              {&U::currentCannonAtk, "currentCannonAtk"},
              {&U::cannonAtkCost, "cannonAtkCost"},
              {&U::currentCannonAs, "currentCannonAs"},
              {&U::cannonAsCost, "cannonAsCost"},
              {&U::currentCannonReach, "currentCannonReach"},
              {&U::cannonReachCost, "cannonReachCost"}});
    // This cost has words of its own, so it can't share the table above, whose rows get one common
    // text. The shop still keeps its handle, unlike those of the build shop's literal prices.
    shop.cannonCost = progress::AddText(w, "cannonCost", t, "2500");
    // Titles, descriptions and limits. The build shop has such words as literals; here the fields
    // leave the wording to the shop component.
    Texts<U>(w, t, shop,
             {{&U::baseUpgradeTitle, "baseUpgradeTitle"},
              {&U::hpUpTitle, "hpUpTitle"},
              {&U::fixUpTitle, "fixUpTitle"},
              {&U::buyTurretTitle, "buyTurretTitle"},
              {&U::turretAtkUpTitle, "turretAtkUpTitle"},
              {&U::turretAsUpTitle, "turretAsUpTitle"},
              {&U::turretRangeUpTitle, "turretRangeUpTitle"},
              {&U::cannonTitle, "cannonTitle"},
              {&U::cannonUpTitle, "cannonUpTitle"},
              {&U::cannonDelayTitle, "cannonDelayTitle"},
              {&U::cannonReachTitle, "cannonReachTitle"},
              {&U::upgradeHpText, "upgradeHpText"},
              {&U::upgradeFixText, "upgradeFixText"},
              {&U::buyTurretText, "buyTurretText"},
              {&U::upgradeAtkText, "upgradeAtkText"},
              {&U::upgradeAtkSpeedText, "upgradeAtkSpeedText"},
              {&U::upgradeAtkRangeText, "upgradeAtkRangeText"},
              {&U::buyCannonText, "buyCannonText"},
              {&U::cannonAtkUpText, "cannonAtkUpText"},
              {&U::cannonAsText, "cannonAsText"},
              {&U::cannonReachText, "cannonReachText"},
              {&U::hpMaxExp, "hpMaxExp"},
              {&U::fixMaxExp, "fixMaxExp"},
              {&U::turretMaxExp, "turretMaxExp"},
              {&U::turretAtkMaxExp, "turretAtkMaxExp"},
              {&U::turretAsMaxExp, "turretAsMaxExp"},
              {&U::turretRangeMaxExp, "turretRangeMaxExp"},
              {&U::cannonDelayMaxExp, "cannonDelayMaxExp"},
              {&U::cannonUpMaxExp, "cannonUpMaxExp"},
              {&U::cannonReachMaxExp, "cannonReachMaxExp"}},
             "");
    Buttons(w, t, shop,
            {"UpgradeBaseHP", "UpgradeBaseFix", "BuyDefenseTurret", "UpgradeTurretAtk", "UpgradeAS",
             "UpgradeRange", "BuyCannon", "CannonAtkUp", "CannonAsUp", "CannonReachUp"});
    progress::AddPanelSwitch(w, "closeBtn", t, *root, false);
    return shop;
}

}  // namespace scenes
