/*
 * Downloads a small JSON document and turns it into three reward multipliers. OnStart sets them to
 * 1 and starts CheckNetWork, which waits for the fetch, reads the body and stores the accepted
 * values. Without an answer or a JSON object the routine stops early, so the multipliers stay at
 * 1.
 */
#include "services/up_event.h"

#include <cmath>
#include <limits>

#include "engine/core/object.h"
#include "engine/json/json.h"
#include "services/game_fetch.h"
#include "services/web_addresses.h"

namespace services {

engine::SceneInstance<UpEvent> UpEvent::m_instance;

namespace {
double NumberOrZero(const engine::Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end()) return 0;
    return engine::JsonToDouble(*it).value_or(0);
}

// A float member read as a float: a value beyond the float range reads as 0 (and so counts as
// out of range).
float FloatOrZero(double v) {
    // Compared as double before the cast, since 1e39 does not fit a float; it reads as 0, which
    // Multiplier then turns into 1.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) return 0;
    return static_cast<float>(v);
}

// 2.5 and 3 pass unchanged, while 0, -1 and 3.5 become 1. A member missing from the document
// arrives as 0 and so ends as 1 too.
template <class T>
T Multiplier(T v) {
    return v > 0 && v <= 3 ? v : T(1);
}
}  // namespace

std::optional<UpEvent::EventJson> UpEvent::ReadEventJson(std::string_view text) {
    std::optional<engine::Json> parsed = engine::ParseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    EventJson doc;
    doc._eventCosmic = FloatOrZero(NumberOrZero(*parsed, "_eventCosmic"));
    doc._eventMystic = FloatOrZero(NumberOrZero(*parsed, "_eventMystic"));
    doc._eventCrystal = NumberOrZero(*parsed, "_eventCrystal");
    return doc;
}

UpEvent::UpEvent() : url(WebUrl("web.eventUrl", "/event.json")) {}

void UpEvent::OnStart() {
    // A copy that starts while another is held does not replace it as the instance.
    if (!m_instance.Held()) m_instance.Set(this);
    eventCosmic = 1;
    eventMystic = 1;
    eventCrystal = 1;
    object().KeepAcrossLoads();
    StartRoutine(CheckNetWork());
}

engine::Routine UpEvent::CheckNetWork() {
    GameFetch fetch = GameFetch::Start(url);
    const engine::WaitUntil fetched = fetch.Wait();
    co_await fetched;
    if (!fetch.Answered()) co_return;
    std::optional<EventJson> doc = ReadEventJson(fetch.Body());
    if (!doc) co_return;
    eventCosmic = Multiplier(doc->_eventCosmic);
    eventMystic = Multiplier(doc->_eventMystic);
    eventCrystal = Multiplier(doc->_eventCrystal);
}

}  // namespace services
