#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/scene_instance.h"

namespace services {

// The event multipliers of what common field monsters pay, downloaded once per run and kept
// across scene loads. Each is 1 until the download brings a value above 0 and at most 3.
class UpEvent : public engine::Behaviour {
  public:
    // The event document as it is read: a missing or non-number member reads as 0.
    struct EventJson {
        float _eventCosmic = 0;
        float _eventMystic = 0;
        double _eventCrystal = 0;
    };
    // Nothing when the text is not a JSON object.
    static std::optional<EventJson> ReadEventJson(std::string_view text);

    // Setting "web.eventUrl".
    UpEvent();

    std::string url;
    double eventCrystal = 1;
    float eventCosmic = 1;
    float eventMystic = 1;

    // The service object; the first one found in the loaded scenes when none is held.
    static UpEvent* instance() { return m_instance.Get(); }

    engine::Routine CheckNetWork();

  protected:
    void OnStart() override;

  private:
    static engine::SceneInstance<UpEvent> m_instance;
};

}  // namespace services
