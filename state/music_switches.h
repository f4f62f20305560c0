#pragma once

#include "engine/present/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace state {

// The music switch kept in "MainBgm" (1 on, anything else off; on unless set): white while on,
// grey while off, muting the audio source on its own object.
class BGMManager : public engine::Behaviour {
  public:
    engine::Handle<engine::Button> bgmOnOffBtn;
    engine::Handle<engine::Text> bgmOnOffText;
    engine::Handle<engine::AudioSource> audioPlayer;

    void BGMOn();
    void BGMOff();
    void BGMToggle();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;

  private:
    void Show(bool on);
};

// The music switch kept in "BGM" (1 on, anything else muted; muted unless set): two pictures,
// one shown per state, muting the audio source of `trigger`.
class BGMOnOff : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> trigger;
    engine::Handle<engine::Text> BgmText;
    engine::Handle<engine::Image> btnOnImg;  // the picture on its own object
    engine::Handle<engine::Image> btnOffImg;
    bool isMute = false;

    void Mute();
    void MuteOn();
    void MuteOff();
    // Whether "BGM" holds the music on: a switch on a panel that opens later starts only then,
    // so its scene mutes the music by this until the switch takes over.
    static bool StoredOn();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;

  private:
    void SetMuted(bool muted);
};

}  // namespace state
