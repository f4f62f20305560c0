#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/present/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace modes {

// The base's building panel: three one-time buildings with an upgrade line each, two stores
// bought up to five times and the two-level weapon lab, all paid in steel. It only stores the
// levels; their readers elsewhere apply the payouts and discounts.
class BaseBuildManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ImageRef = engine::Handle<engine::Image>;
    using ObjectRef = engine::Handle<engine::Object>;

    ObjectRef blueRubyTowerObj, cosmicStationObj, mysticLabObj;
    std::vector<ObjectRef> cosmicStoreObj, mysticStoreObj;
    engine::Handle<engine::MeshRenderer> weaponLabObj;
    TextRef ownBlueText;
    ImageRef ownBlueImg;
    ImageRef towerUpImg;
    TextRef towerUpText, towerUpCost, currentTowerUp;
    TextRef ownCosmicStationText;
    ImageRef ownCosmicStationImg;
    ImageRef cosmicStationUpImg;
    TextRef cosmicStationUpMax, CurrentCosmicStationUp, cosmicStationUpCost;
    ImageRef ownMysticLabImg;
    TextRef ownMysticLabText;
    ImageRef mysticLabUpImg;
    TextRef mysticLabUpMax, currentMysticLabUp, mysticLabUpCost;
    ImageRef cosmicStoreImg;
    TextRef comsicStoreMax, currentCosmicStore, cosmicStoreCost;
    ImageRef mysticStoreImg;
    TextRef mysticStoreMax, currentMysticStore, mysticStoreCost;
    ImageRef weaponLabImg;
    TextRef weaponLabDone, currentWeaponLab, weaponLabCost;
    bool english = false;

    void BuildBlueTower();
    void BlueTowerUpgrade();
    void BuildCosmicStation();
    void CosmicStationUpgrade();
    void BuildMysticLab();
    void MysticLabUp();
    void BuildCosmicStore();
    void BuildMysticStore();
    void BuildWeaponLab();

    const engine::MethodTable& Methods() const override;

    struct Building;
    struct Line;

  protected:
    void OnCreate() override;
    void OnEnable() override;

  private:
    void Build(const Building& b);
    void Upgrade(const Line& line);
    void WriteCurrent(const Line& line, std::int32_t n);
    void WritePrice(const Line& line, std::int32_t n);
    void ShowMaximum(const Line& line, std::int32_t n);
    void AfterStep(const Line& line, std::int32_t n);
};

}  // namespace modes
