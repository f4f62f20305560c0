/*
 * Runs the shared life of a crate, from counting hits to paying out. TakeDamage counts down from
 * HitCount, the last hit calls Die, and Die hands a draw to Open, which goes through a fixed
 * sequence of effects and calls the subclass's Pay. The opened_ flag limits this to one payout,
 * whichever way the crate is opened.
 */
#include "battle/crate_base.h"

#include <string>

#include "battle/combat_rules.h"
#include "battle/enemy_payouts.h"
#include "battle/in_game_ui_manager.h"
#include "battle/pickup_labels.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/platform/platform.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

void CrateBase::OnStart() {
    HP = HitCount();
    if (FindsHpText()) hpText = object().GetComponentInChildren<engine::TextMesh>(true);
    if (FindsAudioPlayer()) audioPlayer = GetComponent<engine::AudioSource>();
    anim = GetComponent<engine::Animation>();
}

void CrateBase::TakeDamage(std::int64_t, std::uint8_t) {
    if (currentState == STATE::Dead) return;
    HP -= 1;
    if (auto* t = hpText.Get())
        t->SetText(std::to_string(static_cast<long long>(HP)) + "/" + std::to_string(HitCount()));
    // Dead is set before Die, which still opens the crate because it tests opened_ and not
    // currentState.
    if (HP <= 0) {
        currentState = STATE::Dead;
        Die();
    }
}

void CrateBase::Die() {
    // Tested here as well as in Open, because Draw runs before Open is entered and a repeated call
    // would use up a random number.
    if (opened_) return;
    Open(Draw());
}

void CrateBase::Open(std::int32_t roll) {
    if (opened_) return;
    // Set before Pay, so a call that comes back into Open during the payout pays nothing. The
    // state is set too, since a direct call to Open skips TakeDamage.
    opened_ = true;
    currentState = STATE::Dead;
    if (auto* a = anim.Get()) a->Play();
    if (auto* audio = audioPlayer.Get())
        if (audioClip) audio->PlayOneShot(audioClip);
    SwitchOffGlow();
    if (auto* t = hpText.Get()) t->SetEnabled(false);
    PreparePopup();
    if (Vibrates() == Vibration::BeforePaying) Vibrate();
    Pay(roll);
    if (Vibrates() == Vibration::AtTheEnd) Vibrate();
}

void CrateBase::Vibrate() const {
    if (DataManager::vibe()) engine::platform::device().Vibrate();
}

template <class Label>
void CrateBase::PlaceLabel(std::int32_t Label::*field, const engine::TemplateRef& label,
                           const engine::Handle<engine::Object>& anchor, std::int64_t amount) {
    PlacePickupLabel(field, label, LabelPoint(anchor, object()), amount);
}

// The template body lives in this source file, so a label type used from another one needs its own
// instantiation line here.
template void CrateBase::PlaceLabel<RubyText>(std::int32_t RubyText::*, const engine::TemplateRef&,
                                              const engine::Handle<engine::Object>&, std::int64_t);
template void CrateBase::PlaceLabel<BlueRubyText>(std::int32_t BlueRubyText::*, const engine::TemplateRef&,
                                                  const engine::Handle<engine::Object>&, std::int64_t);
template void CrateBase::PlaceLabel<CosmicText>(std::int32_t CosmicText::*, const engine::TemplateRef&,
                                                const engine::Handle<engine::Object>&, std::int64_t);
template void CrateBase::PlaceLabel<DarkStoneText>(std::int32_t DarkStoneText::*, const engine::TemplateRef&,
                                                   const engine::Handle<engine::Object>&, std::int64_t);

void CrateBase::PlayEffect(const engine::Handle<engine::ParticleEffect>& effect) {
    if (auto* e = effect.Get()) e->Play();
}

void RubyPayoutCrate::GetRuby(std::int32_t ruby) {
    // Rounding comes before the multiple: 3 rubies at multiple 2 give 4.5, then 4, then 8, not 9.
    const std::int64_t paid = engine::SaturatingMul<std::int64_t>(ScaledPayout(1.5f, ruby), RubyMultiple());
    DataManager::ruby(engine::SaturatingAdd(DataManager::ruby(), paid));
    DataManager::earnRuby(engine::SaturatingAdd(DataManager::earnRuby(), paid));
    if (auto* hud = InGameUIManager::instance()) hud->UpdateRuby(DataManager::ruby());
    PlaceLabel(&RubyText::ruby, rubyText, hudpos, paid);
    PlayEffect(rubyParticle);
}

}  // namespace battle
