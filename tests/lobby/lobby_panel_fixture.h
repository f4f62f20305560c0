#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "lobby/main_ui_manager.h"
#include "scenes/scene_parts.h"
#include "state/data_manager.h"
#include "tests/state/prefs_fixture.h"

namespace lobby::testing {

// A lobby with its main screen (every number text in place) and one shop panel built as the
// scene builds it, under "Canvas". Set stored values first, then Open() runs the panel's start.
class LobbyPanel : public state::testing::FreshStore {
  protected:
    LobbyPanel() {
        ui = world.CreateObject("MainUIManager")->AddComponent<MainUIManager>();
        for (auto* field : {&ui->hpText,
                            &ui->atkText,
                            &ui->defText,
                            &ui->atkSpeedText,
                            &ui->atkRangeText,
                            &ui->walkSpdText,
                            &ui->criChanceText,
                            &ui->criDmgText,
                            &ui->penetranteText,
                            &ui->crystalText,
                            &ui->crystalText2,
                            &ui->cosmicText,
                            &ui->rubyText,
                            &ui->blueRubyText,
                            &ui->stoneText,
                            &ui->steelText,
                            &ui->HpCostText,
                            &ui->AtkCostText,
                            &ui->DefCostText,
                            &ui->AtkSpeedCostText,
                            &ui->RangeCostText,
                            &ui->WalkCostText,
                            &ui->AirDroneAtkText,
                            &ui->AirDroneSpdText,
                            &ui->TankAtkText,
                            &ui->TankSpdText,
                            &ui->BomberAtkText,
                            &ui->BomberSpdText,
                            &ui->BomberRangeText,
                            &ui->MedicHealText,
                            &ui->MedicDelayText,
                            &ui->MedicSpdText,
                            &ui->CrtAirDroneAtkText,
                            &ui->CrtAirDroneSpdText,
                            &ui->CrtTankAtkText,
                            &ui->CrtTankSpdText,
                            &ui->CrtBomberAtkText,
                            &ui->CrtBomberSpdText,
                            &ui->CrtBomberRangeText,
                            &ui->CrtMedicHealText,
                            &ui->CrtMedicDelayText,
                            &ui->CrtMedicSpdText})
            *field = world.CreateObject("text")->AddComponent<engine::Text>();
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // Builds the panel as one scene batch, then runs a frame so that it starts.
    template <class Panel>
    Panel* Open(const scenes::ScenePart& build) {
        {
            engine::World::Batch batch(world);
            build(world, canvas->transform());
        }
        world.Frame(1.0f / 60);
        // The one just built (a test may open a panel more than once).
        std::vector<Panel*> panels = world.FindAll<Panel>();
        EXPECT_FALSE(panels.empty());
        return panels.empty() ? nullptr : panels.back();
    }

    // Presses a widget of the panel by its path under the canvas ("upgradeBoard/hpBtn").
    bool Press(const std::string& path) { return driver.Press("Canvas/" + path); }
    bool SetToggle(const std::string& path, bool on) { return driver.SetToggle("Canvas/" + path, on); }

    static std::string T(const engine::Handle<engine::Text>& text) { return text ? text->text : "<none>"; }

    engine::World world;
    engine::UiDriver driver{world};
    MainUIManager* ui = nullptr;
    engine::Object* canvas = nullptr;
};

}  // namespace lobby::testing
