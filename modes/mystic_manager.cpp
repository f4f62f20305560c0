#include "modes/mystic_manager.h"

#include <algorithm>
#include <string>

#include "battle/stone_fee.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/text/number_text.h"
#include "lobby/shop_looks.h"
#include "modes/mystic_rules.h"
#include "scenes/scene_index.h"
#include "state/data_manager.h"

namespace modes {

using lobby::WriteText;
using state::DataManager;

namespace {

constexpr std::int32_t kMaxMultiple = 100;
constexpr double kHpGate = 399'999'999;  // the stored hit points must be above it
constexpr std::int64_t kDefGate = 25'000;
constexpr std::int64_t kAtkGate = 100'000;

std::string FeeText() {
    return engine::IntegerText(-battle::MysticRunFee());
}

// A chosen level outside 1 to the highest unlocked one (a cloud load replaces the unlocked level
// but not the chosen one) is stored as the nearest of the two.
void KeepChosenLevelUnlocked() {
    const std::int32_t top = std::max(DataManager::unknownMaxLevel(), 1);
    const std::int32_t level = DataManager::crtUnknownLevel();
    const std::int32_t kept = std::clamp(level, 1, top);
    if (kept != level) DataManager::crtUnknownLevel(kept);
}

}  // namespace

bool MeetsMysticEntryStats() {
    return DataManager::hp() > kHpGate && DataManager::def() >= kDefGate && DataManager::atk() >= kAtkGate;
}

const engine::MethodTable& MysticManager::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("upStage", &MysticManager::upStage)
                                             .Add("downStage", &MysticManager::downStage)
                                             .Add("upBoost", &MysticManager::upBoost)
                                             .Add("downBoost", &MysticManager::downBoost)
                                             .Add("StageUp", &MysticManager::StageUp)
                                             .Add("StageDown", &MysticManager::StageDown)
                                             .Add("MultipleUp", &MysticManager::MultipleUp)
                                             .Add("MultipleDown", &MysticManager::MultipleDown)
                                             .Add("UpdateText", &MysticManager::UpdateText)
                                             .Add("GoPlanet", &MysticManager::GoPlanet);
    return t;
}

void MysticManager::OnStart() {
    KeepChosenLevelUnlocked();
    WriteText(stage, engine::IntegerText(DataManager::crtUnknownLevel()));
    WriteText(highClear, engine::IntegerText(engine::SaturatingSub(DataManager::unknownMaxLevel(), 1)));
    UpdateText();

    if (engine::Toggle* t = tenToggle.Get())
        t->onValueChanged.AddListener(*this, [this](bool on) { tenTime = on; });
    auto bind = [this](const ButtonRef& button, void (MysticManager::*handler)()) {
        if (engine::Button* b = button.Get())
            b->onClick.AddListener(*this, [this, handler] { (this->*handler)(); });
    };
    bind(stageUpBtn, &MysticManager::upStage);
    bind(stageDownBtn, &MysticManager::downStage);
    bind(boostUpBtn, &MysticManager::upBoost);
    bind(boostDownBtn, &MysticManager::downBoost);
}

void MysticManager::upStage() {
    lobby::RunPress(tenTime, [this] { StageUp(); });
}
void MysticManager::downStage() {
    lobby::RunPress(tenTime, [this] { StageDown(); });
}
void MysticManager::upBoost() {
    lobby::RunPress(tenTime, [this] { MultipleUp(); });
}
void MysticManager::downBoost() {
    lobby::RunPress(tenTime, [this] { MultipleDown(); });
}

void MysticManager::StageUp() {
    const std::int32_t level = DataManager::crtUnknownLevel();
    if (level >= DataManager::unknownMaxLevel()) return;
    DataManager::crtUnknownLevel(level + 1);
    WriteText(stage, engine::IntegerText(level + 1));
    UpdateText();
}

void MysticManager::StageDown() {
    const std::int32_t level = DataManager::crtUnknownLevel();
    if (level < 2) return;
    DataManager::crtUnknownLevel(level - 1);
    WriteText(stage, engine::IntegerText(level - 1));
    UpdateText();
}

void MysticManager::MultipleUp() {
    const std::int32_t m = DataManager::mysticMultiple();
    if (m >= kMaxMultiple) return;
    DataManager::mysticMultiple(engine::SaturatingAdd(m, 1));
    UpdateText();
}

void MysticManager::MultipleDown() {
    const std::int32_t m = DataManager::mysticMultiple();
    if (m <= 1) return;
    DataManager::mysticMultiple(engine::SaturatingSub(m, 1));
    UpdateText();
}

void MysticManager::UpdateText() {
    const std::int32_t m = ChosenMysticMultiple();
    const MysticPanelFigures f = PanelFigures(ChosenMysticLevel(), m);

    WriteText(consumeStoneText, FeeText());
    WriteText(multipleText, engine::IntegerText(m));

    const std::string hp = engine::DoubleText(f.hpPercent);
    const std::string atk = engine::DoubleText(f.atkPercent);
    if (DataManager::isEnglish())
        WriteText(hardText, "HP : " + hp + "%\nATK : " + atk + "%\nDEF : " + atk + "%");
    else
        WriteText(hardText, "체력 : " + hp + "% 증가\n공격력 : " + atk + "% 증가\n방어력 : " + atk + "% 증가");

    const std::string reward = engine::DoubleText(f.rewardPercent);
    WriteText(rewardText, "   :" + reward + "%\n   : x" + engine::IntegerText(f.monsterCosmic));
    WriteText(bossRewardText, "   : " + reward + "%\n   :x" + engine::IntegerText(f.bossCosmic) + "\n   : x" +
                                  engine::IntegerText(f.bossRubies));
}

void MysticManager::GoPlanet() {
    const std::int64_t fee = battle::MysticRunFee();
    if (DataManager::mysticTicket() < fee || !MeetsMysticEntryStats()) {
        lobby::ShowObject(CantEnterMessage);
        return;
    }
    object().world().LoadScene(scenes::kMysticPlanet);
    DataManager::mysticTicket(DataManager::mysticTicket() - fee);
}

}  // namespace modes
