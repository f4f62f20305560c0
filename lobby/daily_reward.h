#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace lobby {

// The lobby's daily reward: once per server day the player claims blue rubies and cosmic
// matter; the daily-reward ad doubles the base amounts of the next claim and the base's
// blue-ruby tower adds a bonus that is not doubled. After a claim the panel counts down to the
// server's next midnight.
class DailyReward : public engine::Behaviour {
  public:
    using TextRef = engine::Handle<engine::Text>;
    using ButtonRef = engine::Handle<engine::Button>;

    DailyReward();

    std::string _url;
    TextRef timeLabel;
    ButtonRef timerButton;
    TextRef getText;
    std::int64_t remainingTime = 0;  // seconds to the server's next midnight
    TextRef adText;
    TextRef activeText;
    ButtonRef adBtn;
    TextRef adBtnText;
    TextRef cosmicText;
    TextRef blueText;

    // Called by the daily-reward ad once it has paid, as well as by every enable.
    void CheckAD();
    void UpdateReward();
    void rewardClicked();
    void claimReward();

    engine::Routine CheckNetWork();
    void FirstCheck();
    engine::Routine CheckTime();
    void updateTime();
    void enableButton();
    void disableButton();
    engine::Routine DisplayRemainTime();

    // The ad multiple of the next claim (plain key "dailyBuff": 1, or 2 after the ad).
    static std::int32_t DailyBuff();
    // The blue-ruby tower's bonus, not doubled by the ad: 20 + 5 per upgrade level while built.
    static std::int64_t TowerBonus();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void RunEnableSteps();
    void ShowNetworkError();
};

}  // namespace lobby
