/*
 * Parses, checks and prints dates and times of day, and does day arithmetic on the calendar. Texts
 * go through one fixed-pattern reader, and the range checks follow it. Date arithmetic turns a
 * date into a day count, adds to that and converts back, with the count held within the supported
 * years. The internal count starts on a 1 March, while the public day number is shifted to start
 * at 0001-01-01.
 */
#include "engine/text/date_time.h"

#include <algorithm>

#include "engine/math/checked.h"
#include "engine/text/blanks.h"
#include "engine/text/number_text.h"

namespace engine {
namespace {

// Reads text against a pattern in which 'd' stands for one digit and every other character for
// itself; the digits are returned as numbers, one per run of 'd'.
template <size_t N>
bool ReadFields(std::string_view text, std::string_view pattern, int (&fields)[N]) {
    // "2024-02-29" against "dddd-dd-dd" gives 2024, 2 and 29. The pattern must have exactly N runs
    // of 'd', and the fields may be partly filled when this fails.
    text = TrimBlanks(text);
    if (text.size() != pattern.size()) return false;
    size_t field = 0;
    bool inRun = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != 'd') {
            if (text[i] != pattern[i]) return false;
            inRun = false;
            continue;
        }
        if (text[i] < '0' || text[i] > '9') return false;
        if (!inRun) {
            if (field == N) return false;
            fields[field++] = 0;
        }
        inRun = true;
        fields[field - 1] = fields[field - 1] * 10 + (text[i] - '0');
    }
    return field == N;
}

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must already be 1 to 12, as it indexes the table; the validity check tests it
    // first.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Day counts by whole 400-year cycles (146097 days each) from 0000-03-01, with the leap day
// last in each year; only non-negative values occur for years 1 to 9999.
constexpr std::int64_t DaysFromMarchEpoch(int y, int m, int d) {
    // January and February count as the end of the previous year, which puts the leap day last.
    y -= m <= 2;
    std::int64_t era = y / 400;
    std::int64_t yearOfEra = y - era * 400;
    // The division gives the days before a month counted from March: 0 for March, 31 for April, 61
    // for May.
    std::int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

// Works out to 306, the days from 0000-03-01 to 0001-01-01.
constexpr std::int64_t kFirstDay = DaysFromMarchEpoch(1, 1, 1);
constexpr std::int64_t kLastDay = DaysFromMarchEpoch(9999, 12, 31);

}  // namespace

bool Date::IsValid(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

std::optional<Date> Date::Parse(std::string_view text) {
    int f[3];
    // The fields are looked at only once the pattern has matched; until then they may be unset.
    if (!ReadFields(text, "dddd-dd-dd", f) || !IsValid(f[0], f[1], f[2])) return std::nullopt;
    return Date{f[0], f[1], f[2]};
}

std::int64_t Date::DayNumber() const {
    return DaysFromMarchEpoch(year, month, day) - kFirstDay;
}

Date Date::FromDayNumber(std::int64_t dayNumber) {
    // Saturating before clamping keeps huge counts from overflowing, so they end at the first or
    // last supported day.
    std::int64_t z = std::clamp(SaturatingAdd(dayNumber, kFirstDay), kFirstDay, kLastDay);
    std::int64_t era = z / 146097;
    std::int64_t dayOfEra = z - era * 146097;
    // Takes out the leap days so that 365 divides evenly. The last term matters on the final day
    // of a cycle: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 31 gives (155 + 2) / 153 = 1, April, and then day 31 - 31 + 1
    // = 1.
    std::int64_t mp = (5 * dayOfYear + 2) / 153;  // month counted from March
    int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Gives January and February back to the calendar year they open.
    int year = static_cast<int>(yearOfEra + era * 400) + (month <= 2);
    return {year, month, day};
}

Date Date::AddDays(std::int64_t days) const {
    return FromDayNumber(SaturatingAdd(DayNumber(), days));
}

std::string Date::ToText() const {
    std::string y = std::to_string(year);
    // Year 7 prints as "0007"; the min keeps the padding from wrapping below zero for longer
    // years.
    return std::string(4 - std::min<size_t>(4, y.size()), '0') + y + "-" + TwoDigitText(month) + "-" +
           TwoDigitText(day);
}

std::optional<TimeOfDay> TimeOfDay::Parse(std::string_view text) {
    int f[3];
    // Upper limits suffice, since the pattern admits digits only and no sign. A second of 60 is
    // refused.
    if (!ReadFields(text, "dd:dd:dd", f) || f[0] > 23 || f[1] > 59 || f[2] > 59) return std::nullopt;
    return TimeOfDay{f[0], f[1], f[2]};
}

std::string TimeOfDay::ToText() const {
    return TwoDigitText(hour) + ":" + TwoDigitText(minute) + ":" + TwoDigitText(second);
}

std::string DurationText(std::int64_t seconds) {
    std::string sign = seconds < 0 ? "-" : "";
    // Unsigned, so the most negative count has a magnitude too.
    std::uint64_t s =
        seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    std::string hours = std::to_string(s / 3600);
    if (hours.size() < 2) hours.insert(0, "0");
    // The sign is set once in front and the parts come from the magnitude: -3661 gives
    // "-01:01:01".
    return sign + hours + ":" + TwoDigitText(static_cast<std::int64_t>(s / 60 % 60)) + ":" +
           TwoDigitText(static_cast<std::int64_t>(s % 60));
}

std::string DateTimeText(Date date, TimeOfDay time) {
    return date.ToText() + " " + time.ToText();
}

}  // namespace engine
