/*
 * Two practice units that replace parts of the base combat rules so that they never wear out. The
 * damage dummy adds hits to a running total, which a routine prints and clears every second. The
 * heal target mirrors its hit points on a slider bar, which it creates at start and destroys along
 * with itself.
 */
#include "battle/training_targets.h"

#include <algorithm>

#include "battle/damage_text_manager.h"
#include "battle/enemy_payouts.h"
#include "battle/number_texts.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

namespace {
void Write(const engine::Handle<engine::Text>& t, std::string text) {
    if (auto* txt = t.Get()) txt->text = std::move(text);
}
const char* Pick(const char* english, const char* korean) {
    return DataManager::isEnglish() ? english : korean;
}
}  // namespace

std::string DPSBotState::GetThousandCommaText(double data) {
    return battle::GetThousandCommaText(data);
}

void DPSBotState::OnStart() {
    StartRoutine(Windows());
    highDmg = 0;
}

engine::Routine DPSBotState::Windows() {
    for (;;) {
        // Written before the total is cleared, so the label shows the second just ended until the
        // next one closes.
        Write(dpsText,
              Pick("DPS : ", "초당 데미지 : ") + GetThousandCommaText(static_cast<double>(totalDmg)));
        totalDmg = 0;
        co_await engine::WaitSeconds{1};
    }
}

void DPSBotState::TakeDamage(std::int64_t damage, std::uint8_t kind) {
    // Saturating, so huge hits leave the total at the 64-bit limit instead of wrapping negative.
    totalDmg = engine::SaturatingAdd(totalDmg, damage);
    ShowDamageNumber(LabelPoint(hudPos, object()), kind, damage);
    // The record follows each hit rather than the window's end: from 0, hits of 300 and 500 in one
    // window write 300, then 800.
    if (totalDmg > highDmg) {
        highDmg = totalDmg;
        Write(highText, Pick("Highest DPS : ", "최대 초당 데미지 : ") +
                            GetThousandCommaText(static_cast<double>(highDmg)));
    }
}

void BunnyState::OnStart() {
    MaxHP = 5'000'000;
    HP = 500'000;
    SetHpBar();
}

void BunnyState::SetHpBar() {
    hpBar = MakeHpBar(object(), hpBarPrefab, hpBarOffset, hpCanvas, hpSlider);
}

void BunnyState::TakeHeal(std::int64_t heal) {
    // Exact comparison works here because std::min below returns MaxHP itself once a heal reaches
    // it.
    if (HP == MaxHP) {
        HP = 1;
    } else {
        HP = std::min(HP + static_cast<double>(heal), MaxHP);
    }
    if (auto* s = hpSlider.Get()) s->SetValue(static_cast<float>(HP) / static_cast<float>(MaxHP));
}

void BunnyState::OnDestroy() {
    if (auto* bar = hpBar.Get()) object().world().Destroy(bar);
}

}  // namespace battle
