#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace services {

// The support panel's grant and reset buttons.
class DebugTst : public engine::Behaviour {
  public:
    // What input() grants; set in the scene.
    double cry = 0;
    std::int32_t debugCosmic = 0, debugRuby = 0, debugBlue = 0, debugSteel = 0, debugMystic = 0;
    engine::Handle<engine::Object> restoreButton, resetButton;
    // The question ResetData() asks before it wipes the store.
    engine::Handle<engine::Object> resetConfirmPanel;
    engine::Handle<engine::Text> resetConfirmText;

    void input();
    void Cystal();
    void Cosmic();
    void getRuby();
    void getsteel();
    void ticket();
    void resetSteel();
    void reset();
    void getplasma();
    void restore();
    // Asks first; ConfirmResetData() deletes every key and reloads the scene, CancelResetData()
    // only closes the question.
    void ResetData();
    void ConfirmResetData();
    void CancelResetData();

    const engine::MethodTable& Methods() const override;
};

}  // namespace services
