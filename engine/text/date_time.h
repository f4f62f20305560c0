#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A calendar day of the proleptic Gregorian calendar, years 1 to 9999. No time zone.
struct Date {
    int year = 1, month = 1, day = 1;

    // "yyyy-MM-dd" exactly (blanks around allowed); a day that does not exist fails.
    static std::optional<Date> Parse(std::string_view text);
    static bool IsValid(int year, int month, int day);

    // Past either end of the supported years the result stays at that end.
    Date AddDays(std::int64_t days) const;
    // Days since 0001-01-01.
    std::int64_t DayNumber() const;
    static Date FromDayNumber(std::int64_t dayNumber);

    std::int32_t ToInteger() const { return year * 10000 + month * 100 + day; }  // YYYYMMDD
    std::string ToText() const;                                                  // yyyy-MM-dd

    auto operator<=>(const Date&) const = default;
};

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0;

    // "HH:mm:ss" exactly (blanks around allowed), 00:00:00 to 23:59:59.
    static std::optional<TimeOfDay> Parse(std::string_view text);

    int SecondsSinceMidnight() const { return hour * 3600 + minute * 60 + second; }
    std::string ToText() const;  // HH:mm:ss

    auto operator<=>(const TimeOfDay&) const = default;
};

// Seconds from b to a; negative when a is earlier in the day.
inline int operator-(TimeOfDay a, TimeOfDay b) {
    return a.SecondsSinceMidnight() - b.SecondsSinceMidnight();
}

// A length of time as "hh:mm:ss", hours counted in full (a day and a half is "36:00:00"), "-" first
// when negative.
std::string DurationText(std::int64_t seconds);

// "yyyy-MM-dd HH:mm:ss".
std::string DateTimeText(Date date, TimeOfDay time = {});

}  // namespace engine
