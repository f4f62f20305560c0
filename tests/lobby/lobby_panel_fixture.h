#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "lobby/main_ui_manager.h"
#include "state/data_manager.h"
#include "tests/state/prefs_fixture.h"

namespace lobby::testing {

// A lobby with its main screen (every number text in place) and a shop panel built as the scene
// builds it, under "Canvas". Set stored values first, then Open() shows the panel, which starts.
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

    using PanelBuilder = engine::Object* (*)(engine::World&, engine::Transform&);

    // Builds the panel as one scene batch, opens it with its menu button as the player does, and
    // runs a frame so that it starts.
    // A panel opened again replaces the earlier one.
    template <class Panel>
    Panel* Open(PanelBuilder build, const std::string& menu) {
        for (int i = canvas->transform().ChildCount() - 1; i >= 0; --i)
            world.Destroy(&canvas->transform().GetChild(i)->object());
        world.Frame(1.0f / 60);
        engine::Object* panel = nullptr;
        {
            engine::World::Batch batch(world);
            panel = build(world, canvas->transform());
        }
        EXPECT_FALSE(panel->ActiveSelf());
        EXPECT_TRUE(driver.Press("Canvas/" + menu)) << driver.LastError();
        world.Frame(1.0f / 60);
        return panel->GetComponent<Panel>();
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
