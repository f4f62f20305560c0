#pragma once

#include <cstdint>

#include "battle/state_base.h"
#include "engine/anim/animation.h"
#include "engine/core/template.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/present/text_mesh.h"

namespace battle {

// A loot box on the battlefield: a unit that opens after a fixed number of hits, whatever each
// hit deals, and pays out once. Once open it stays where it is as a dead unit that ignores hits.
class CrateBase : public StateBase {
  public:
    engine::Handle<engine::TextMesh> hpText;  // the hits left, above the crate
    engine::Handle<engine::AudioSource> audioPlayer;
    engine::AudioClipRef audioClip;
    engine::Handle<engine::Animation> anim;

    // One hit off, whatever the damage and kind; the last one opens the crate.
    void TakeDamage(std::int64_t damage, std::uint8_t type) override;
    // Opens the crate with a fresh draw.
    void Die() override;
    // Opens the crate as its draw had given `roll`; a crate opens only once.
    void Open(std::int32_t roll);
    bool Opened() const { return opened_; }
    virtual std::int32_t HitCount() const = 0;

  protected:
    enum class Vibration { AtTheEnd, BeforePaying, Never };

    void OnStart() override;

    // What the classes change in the shared opening.
    virtual bool FindsHpText() const { return true; }
    virtual bool FindsAudioPlayer() const { return true; }
    virtual Vibration Vibrates() const { return Vibration::AtTheEnd; }
    // The draw of a crate with a table; crates with a fixed payout draw nothing.
    virtual std::int32_t Draw() { return 0; }
    virtual void SwitchOffGlow() {}
    virtual void PreparePopup() {}
    virtual void Pay(std::int32_t roll) = 0;

    // A pick-up label from `label` at the anchor (or the crate without one), given `amount`
    // through the label's amount field before its first frame.
    template <class Label>
    void PlaceLabel(std::int32_t Label::*field, const engine::TemplateRef& label,
                    const engine::Handle<engine::Object>& anchor, std::int64_t amount);
    static void PlayEffect(const engine::Handle<engine::ParticleEffect>& effect);

  private:
    void Vibrate() const;

    bool opened_ = false;
};

// The crates that pay rubies: the stored and lifetime rubies, the HUD's counter, a label and
// an effect.
class RubyPayoutCrate : public CrateBase {
  public:
    engine::TemplateRef rubyText;  // the label template
    engine::Handle<engine::Object> hudpos;
    engine::Handle<engine::ParticleEffect> rubyParticle;

    // Pays `ruby` × 1.5 (nearest integer, halves to even) times the crate's own multiple.
    virtual void GetRuby(std::int32_t ruby);

  protected:
    virtual std::int32_t RubyMultiple() const { return 1; }
};

}  // namespace battle
