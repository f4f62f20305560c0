/*
 * Gets the date and time from a web address and keeps the last good answer as text. OnCreate
 * settles which instance is the shared one, and OnStart begins a first fetch. A fetch waits for
 * its request and hands the result to Accept, which stores it only when ReadAnswer can parse it.
 * The date getters read that stored text, so they have nothing to give before the first success.
 */
#include "state/time_manager.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/http/http_request.h"
#include "engine/http/url_rule.h"
#include "engine/log.h"
#include "engine/platform/platform.h"

namespace state {
namespace {
engine::Handle<TimeManager>& Shared() {
    static engine::Handle<TimeManager> shared;
    return shared;
}
}  // namespace

namespace {
std::string AskedDefaultUrl() {
    std::string url;
    TimeManager::DefaultUrlAsked().Raise(url);
    return url;
}
}  // namespace

engine::Event<std::string&>& TimeManager::DefaultUrlAsked() {
    static engine::Event<std::string&> event;
    return event;
}

TimeManager::TimeManager() : TimeManager(AskedDefaultUrl()) {}

TimeManager::TimeManager(std::string url) : _url(std::move(url)) {}

TimeManager* TimeManager::sharedInstance() {
    TimeManager* shared = Shared().Get();
    // An instance already marked for destruction counts as absent, so a new one can take over the
    // handle in OnCreate before the old one is gone.
    return shared && !shared->DestroyRequested() ? shared : nullptr;
}

TimeManager* TimeManager::EnsureExists(engine::World& world) {
    if (TimeManager* shared = sharedInstance()) return shared;
    // Inside a scene build the first one's creation step has not run yet.
    if (TimeManager* pending = world.FindFirst<TimeManager>()) return pending;
    return world.CreateObject("TimeManager")->AddComponent<TimeManager>();
}

void TimeManager::OnCreate() {
    if (sharedInstance() && sharedInstance() != this) {
        // A duplicate returns before it touches the shared handle, so the first instance stays
        // registered.
        object().world().Destroy(&object());
        return;
    }
    Shared() = engine::Handle<TimeManager>(this);
    object().KeepAcrossLoads();
}

void TimeManager::OnStart() {
    // Nobody waits for this one: it only makes a date available early.
    if (sharedInstance() == this) StartRoutine(getTime());
}

engine::Routine TimeManager::getTime() {
    return Fetch(engine::Handle<TimeManager>(this), _url);
}

// Static, with both arguments held by value in the coroutine: after the wait the service may be
// gone, and only the handle can tell.
engine::Routine TimeManager::Fetch(engine::Handle<TimeManager> self, std::string url) {
    if (!engine::IsHttpsOrLoopbackHttp(url)) {
        engine::LogWarning("time source refused (https or loopback only): " + url);
        co_return;
    }
    std::shared_ptr<engine::HttpRequest> request = engine::platform::http().Get(url);
    // Held in a named local: g++ 12 destroys a lambda temporary inside co_await twice.
    const engine::WaitUntil answered{[request] { return request->Done(); }};
    co_await answered;
    // The caller's routine may outlive the service.
    if (TimeManager* manager = self.Get()) manager->Accept(request->Result());
}

std::optional<TimeManager::Answer> TimeManager::ReadAnswer(const engine::HttpResult& result) {
    if (result.networkError || result.status < 200 || result.status > 299) return std::nullopt;
    const std::string_view body = result.body;
    const std::size_t slash = body.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view rest = body.substr(slash + 1);
    auto date = engine::Date::Parse(body.substr(0, slash));
    // With "2024-05-01/12:30:45/x" the date is the part before the first slash and the time is
    // "12:30:45". Without a second slash, find gives npos and substr takes the whole rest.
    auto time = engine::TimeOfDay::Parse(rest.substr(0, rest.find('/')));
    if (!date || !time) return std::nullopt;
    return Answer{*date, *time};
}

// The three values change together or not at all, so a bad answer leaves the earlier date in
// place. A network error is dropped without a log line here.
void TimeManager::Accept(const engine::HttpResult& result) {
    auto answer = ReadAnswer(result);
    if (!answer) {
        if (!result.networkError)
            engine::LogWarning("time source answered without a date (status " +
                               std::to_string(result.status) + ")");
        return;
    }
    _timeData = result.body;
    _currentDate = answer->date.ToText();
    _currentTime = answer->time.ToText();
}

std::int32_t TimeManager::getCurrentDateNow() const {
    auto date = getCurrentDateTime();
    return date ? date->ToInteger() : 0;
}

std::optional<engine::Date> TimeManager::getCurrentDateTime() const {
    return engine::Date::Parse(_currentDate);
}

}  // namespace state
