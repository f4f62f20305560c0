#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/text/date_time.h"

namespace engine {
class World;
struct HttpResult;
}  // namespace engine

namespace state {

// The server date: every daily reset is decided by the game's web server, never by the device
// clock. One instance lives for the whole run (kept across scene loads); a second copy removes
// itself. Nothing of it is stored, so after a restart there is no date until the first answer.
class TimeManager : public engine::Behaviour {
  public:
    // The time source is a setting ("web.timeUrl"), resolved against the game server's address by
    // whoever answers DefaultUrlAsked (services/web_addresses.cpp).
    TimeManager();
    explicit TimeManager(std::string url);
    // Asked by the default constructor for the time source's address; empty when none answers.
    static engine::Event<std::string&>& DefaultUrlAsked();

    // The live instance, or null.
    static TimeManager* sharedInstance();
    // The live instance, created (and kept across loads) when there is none.
    static TimeManager* EnsureExists(engine::World& world);

    std::string _url;
    // The last accepted answer; empty until one arrived in this run.
    std::string _timeData;
    std::string _currentDate;  // yyyy-MM-dd
    std::string _currentTime;  // HH:mm:ss

    // One fetch, to be run as a routine of the caller's and awaited. Only an answer with a
    // success status whose body reads yyyy-MM-dd/HH:mm:ss replaces the values: an error page or
    // an empty answer is not a date, and a network error changes nothing.
    engine::Routine getTime();

    // Whether a date has been received in this run; callers decide nothing without one.
    bool HasServerDate() const { return !_currentDate.empty(); }
    // The server date as YYYYMMDD; 0 while there is none.
    std::int32_t getCurrentDateNow() const;
    const std::string& getCurrentDateString() const { return _currentDate; }
    const std::string& getCurrentTimeNow() const { return _currentTime; }
    std::optional<engine::Date> getCurrentDateTime() const;

    struct Answer {
        engine::Date date;
        engine::TimeOfDay time;
    };
    // The date and time an answer carries, or nothing when it is not a date. Parts after a
    // second "/" are ignored.
    static std::optional<Answer> ReadAnswer(const engine::HttpResult& result);

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    static engine::Routine Fetch(engine::Handle<TimeManager> self, std::string url);
    void Accept(const engine::HttpResult& result);
};

}  // namespace state
