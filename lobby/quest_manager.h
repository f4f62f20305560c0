#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace lobby {

// The lobby's mission board: one row per mission of the mission table, each showing its
// counter against its goal and paying a one-time reward once the goal is met. Every 15 days
// by the server date the player may reset the board (counters and claims back to 0).
class QuestManager : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ButtonRef = engine::Handle<engine::Button>;
    // Row i uses slot i of each array; slots past the table stay empty.
    static constexpr int kSlots = 100;

    QuestManager();

    TextRef questTitle;
    std::array<TextRef, kSlots> achieveArr;
    std::array<ButtonRef, kSlots> rewardBtn;
    std::array<TextRef, kSlots> getText;
    std::string _url;
    TextRef timeLabel;
    ButtonRef resetBtn;
    TextRef resetText;
    TextRef resetCoolText;

    void GetReward(int num);
    void DoneButton(int num);
    void SetClearData(int qNum);
    void GetBlueRuby(int ruby);
    void GetMystic(int stone);
    void ResetClicked();
    void ResetMission();

    engine::Routine CheckNetWork();
    void FirstCheck();
    engine::Routine CheckTime();
    void updateTime();
    void enableButton();
    void disableButton();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    // What each enable of the panel does: the probe (answered later), then the rows.
    void RunEnableSteps();
    void PaintRows();
    void ShowNetworkError();
};

}  // namespace lobby
