#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace bosses {

// Zeroes the daily entry counts of both world bosses and the temple once per server day. Each
// time it is enabled it sends one reachability request, asks the time source for the server
// date and compares it with the one stored date the counts share; a failed request, no date or a
// date earlier than the stored one changes nothing. `WorldBossEnterReset` and `EnterReset` are
// this one design, placed on different screens: whichever passes first on a new day resets all.
class DailyEntryReset : public engine::Behaviour {
  public:
    DailyEntryReset();

    std::string _url;  // the reachability request; the setting "web.reachabilityUrl"

    engine::Routine CheckTime();

    // One pass against the server date `today` (YYYYMMDD): stores it on the first pass ever, and
    // on a later day zeroes the three counts and moves the stored date on.
    static void ApplyServerDate(std::int32_t today);
    // Raised after a pass zeroed the counts, for a panel showing them.
    static engine::Event<>& CountsZeroed();

  protected:
    void OnEnable() override;
};

class WorldBossEnterReset : public DailyEntryReset {};
class EnterReset : public DailyEntryReset {};

}  // namespace bosses
