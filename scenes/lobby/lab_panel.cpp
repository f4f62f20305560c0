/*
 * Builds the LAB panel and hands its widgets to the LABManager component on the panel's root.
 * Widgets of one kind are built by one loop over pairs of a member pointer and an object name, and
 * each result is stored straight into the component's field. Purchase buttons are the exception:
 * they are bound to operations and no field refers to them.
 */
#include <initializer_list>
#include <utility>

#include "lobby/lab_manager.h"
#include "scenes/lobby/shop_panels.h"
#include "scenes/lobby/shop_widgets.h"
#include "scenes/scene_parts.h"

namespace scenes {
using namespace shops;

namespace {
using L = lobby::LABManager;
}

// The LAB. The four purchase buttons are bound here by operation name and carry that name; the
// upgrade buttons and the toggle are wired by the LAB when it starts.
engine::Object* BuildLabPanel(engine::World& world, engine::Transform& canvas) {
    // The component must exist before the loops run, since they write through it.
    engine::Object* root = progress::HiddenPanel(world, "LABManager", canvas);
    auto* m = root->AddComponent<L>();
    engine::Transform& t = root->transform();

    // Each pair says which field to fill and what to call the widget: the first creates
    // "ownDroneText" and stores it in m->ownDroneText. A field left out of these lists gets
    // nothing from this function. The list type is spelled out because the nested braces give the
    // compiler nothing to deduce it from.
    for (auto [field, name] : std::initializer_list<std::pair<L::ObjectRef L::*, const char*>>{
             {&L::ownDroneText, "ownDroneText"},
             {&L::ownTankText, "ownTankText"},
             {&L::ownBomber, "ownBomber"},
             {&L::ownMedicDroneText, "ownMedicDroneText"}})
        m->*field = AddMarker(world, name, t, "보유중");
    // Same field type and helper as the loop before, kept apart because the caption differs. Names
    // follow the component's fields letter for letter, "droneAsdroneText" included.
    for (auto [field, name] : std::initializer_list<std::pair<L::ObjectRef L::*, const char*>>{
             {&L::droneAsdroneText, "droneAsdroneText"},
             {&L::tankAsMaxText, "tankAsMaxText"},
             {&L::asMaxText, "asMaxText"},
             {&L::moveMaxText, "moveMaxText"},
             {&L::bombAsMaxText, "bombAsMaxText"},
             {&L::rangeMaxText, "rangeMaxText"}})
        m->*field = AddMarker(world, name, t, "MAX");
    // A list of its own because a pointer to an ImageRef member has another type than one to an
    // ObjectRef member, and one list can't mix them.
    for (auto [field, name] :
         std::initializer_list<std::pair<L::ImageRef L::*, const char*>>{{&L::ownDroneImg, "ownDroneImg"},
                                                                         {&L::ownTankImg, "ownTankImg"},
                                                                         {&L::bomberImg, "bomberImg"},
                                                                         {&L::medicDroneImg, "medicDroneImg"},
                                                                         {&L::droneAsMaxImg, "droneAsMaxImg"},
                                                                         {&L::tankAsMaxImg, "tankAsMaxImg"},
                                                                         {&L::asImg, "asImg"},
                                                                         {&L::moveImg, "moveImg"},
                                                                         {&L::bombAsImg, "bombAsImg"},
                                                                         {&L::rangeImg, "rangeImg"}})
        m->*field = AddImage(world, name, t);
    // Left empty, since upgrade values and current strengths are known to the component and not to
    // this builder. A new readout needs a field in LABManager and a pair here.
    for (auto [field, name] : std::initializer_list<std::pair<L::TextRef L::*, const char*>>{
             {&L::upgradeDroneAtkText, "upgradeDroneAtkText"},
             {&L::upgradeDroneAtkSpdText, "upgradeDroneAtkSpdText"},
             {&L::upgradeTankAtkText, "upgradeTankAtkText"},
             {&L::upgradeTankAtkSpdText, "upgradeTankAtkSpdText"},
             {&L::upgradeHealText, "upgradeHealText"},
             {&L::upgradeHealSpdText, "upgradeHealSpdText"},
             {&L::upgradeMedicSpdText, "upgradeMedicSpdText"},
             {&L::upgradeAtkText, "upgradeAtkText"},
             {&L::upgradeAtkSpdText, "upgradeAtkSpdText"},
             {&L::upgradeAtkRangeText, "upgradeAtkRangeText"},
             {&L::currentDroneDps, "currentDroneDps"},
             {&L::currentTankDps, "currentTankDps"},
             {&L::currentBomberDps, "currentBomberDps"},
             {&L::currentHealAmount, "currentHealAmount"}})
        m->*field = progress::AddText(world, name, t, "");
    // Stored without a click binding. Adding one here as well would make a click run its upgrade
    // twice, as the LAB attaches its own at start.
    for (auto [field, name] :
         std::initializer_list<std::pair<L::ButtonRef L::*, const char*>>{{&L::droneAtkBtn, "droneAtkBtn"},
                                                                          {&L::droneAsBtn, "droneAsBtn"},
                                                                          {&L::tankAtkBtn, "tankAtkBtn"},
                                                                          {&L::tankAsBtn, "tankAsBtn"},
                                                                          {&L::healBtn, "healBtn"},
                                                                          {&L::healAsBtn, "healAsBtn"},
                                                                          {&L::healSpdBtn, "healSpdBtn"},
                                                                          {&L::bombAtkBtn, "bombAtkBtn"},
                                                                          {&L::bombAsBtn, "bombAsBtn"},
                                                                          {&L::bombRangeBtn, "bombRangeBtn"}})
        m->*field = progress::AddButton(world, name, t);
    m->tenToggle = AddTenToggle(world, t);

    // One string serves as both the object's name and the operation to call, so renaming a method
    // of LABManager means changing it here too; the compiler can't notice a mismatch in a string.
    for (const char* operation : {"BuyDrone", "BuyTank", "BuyBomber", "BuyMedicDrone"})
        AddBoundButton(world, operation, t, *m, operation);
    AddPanelSwitches(world, canvas, *root, "labMenu", "연구소");
    return root;
}

QX_SCENE_PART("lobby", BuildLabPanel);

}  // namespace scenes
