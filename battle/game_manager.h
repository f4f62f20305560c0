#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/scene_instance.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"

namespace battle {

// The scene's bookkeeper (lobby and battle scenes alike): the game speed and mode, the end of a
// battle when the soldier dies, field-monster missions and every boss kill's records and
// one-time rewards.
class GameManager : public engine::Behaviour {
  public:
    // Stage-2 boss kills seen in this visit of the scene before its clear is recorded.
    std::int32_t count = 0;
    // Used as the engine's time scale; a pause ends by restoring it.
    std::int32_t gameSpeed = 1;
    // 1 in the defence scene, 0 elsewhere; the HUD sets it when it starts.
    std::int32_t gameMode = 0;
    engine::Handle<engine::AudioSource> source;
    engine::AudioClipRef clip;  // the button click

    // The held manager, or the loaded scene's once the held one is gone.
    static GameManager* instance() { return m_instance.Get(); }

    std::int32_t GameSpeed() const { return gameSpeed; }
    void GameSpeed(std::int32_t speed) { gameSpeed = speed; }

    // The soldier's death delay has ended: the game-over panel, or the defence respawn.
    void GameOver();
    // A common monster died with this mission index.
    void Quest(std::int32_t index);
    // A boss died: its clear flag, mission counter, achievement and first-clear reward.
    void BossKill(std::int32_t bossIndex);
    void ButtonClickSound();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnCreate() override;

  private:
    engine::Subscription answerResumeSpeed_;  // ends with this manager
    static engine::SceneInstance<GameManager> m_instance;
};

}  // namespace battle
