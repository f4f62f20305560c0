#include "engine/text/date_time.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace engine {
namespace {

TEST(Date, ParseAcceptsOnlyRealDaysInTheExactForm) {
    struct Case {
        const char* text;
        std::optional<Date> date;
    } cases[] = {
        {"2020-07-05", Date{2020, 7, 5}},  {" 2020-07-05\n", Date{2020, 7, 5}},
        {"2020-02-29", Date{2020, 2, 29}}, {"2000-02-29", Date{2000, 2, 29}},
        {"0001-01-01", Date{1, 1, 1}},     {"9999-12-31", Date{9999, 12, 31}},
        {"2019-02-29", std::nullopt},      {"1900-02-29", std::nullopt},
        {"2020-04-31", std::nullopt},      {"2020-13-01", std::nullopt},
        {"2020-00-10", std::nullopt},      {"2020-01-00", std::nullopt},
        {"0000-01-01", std::nullopt},      {"2020-7-5", std::nullopt},
        {"2020/07/05", std::nullopt},      {"20200705", std::nullopt},
        {"2020-07-05x", std::nullopt},     {"2020-07-05 13:45:10", std::nullopt},
        {"+202-07-05", std::nullopt},      {"", std::nullopt},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(Date::Parse(c.text), c.date);
    }
}

TEST(Date, AddDaysCrossesMonthsYearsAndLeapDays) {
    struct Case {
        Date from;
        std::int64_t days;
        Date to;
    } cases[] = {
        {{2020, 7, 5}, 15, {2020, 7, 20}},
        {{2020, 12, 25}, 15, {2021, 1, 9}},
        {{2020, 2, 20}, 15, {2020, 3, 6}},
        {{2021, 2, 20}, 15, {2021, 3, 7}},
        {{2020, 3, 1}, -1, {2020, 2, 29}},
        {{1900, 2, 28}, 1, {1900, 3, 1}},
        {{2000, 2, 28}, 1, {2000, 2, 29}},
        {{2020, 1, 1}, 366, {2021, 1, 1}},
        {{2020, 7, 5}, 0, {2020, 7, 5}},
        {{2020, 7, 5}, 146097, {2420, 7, 5}},
        {{9999, 12, 31}, 1, {9999, 12, 31}},  // stays at the ends of the supported years
        {{1, 1, 1}, -1, {1, 1, 1}},
        {{2020, 7, 5}, std::numeric_limits<std::int64_t>::max(), {9999, 12, 31}},
        {{2020, 7, 5}, std::numeric_limits<std::int64_t>::min(), {1, 1, 1}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.ToText() << " + " << c.days);
        EXPECT_EQ(c.from.AddDays(c.days), c.to);
    }
}

TEST(Date, DayNumbersCoverEveryDayInOrder) {
    Date last = Date::FromDayNumber(0);
    EXPECT_EQ(last, (Date{1, 1, 1}));
    const std::int64_t lastDay = Date{9999, 12, 31}.DayNumber();
    for (std::int64_t n = 1; n <= lastDay; ++n) {
        Date d = Date::FromDayNumber(n);
        ASSERT_TRUE(Date::IsValid(d.year, d.month, d.day)) << n;
        ASSERT_EQ(d.DayNumber(), n);
        ASSERT_LT(last, d);
        last = d;
    }
    EXPECT_EQ(lastDay, 3652058);
}

TEST(Date, CompareFormatAndInteger) {
    Date reset{2020, 7, 5};
    // The reset is refused on reset + 14 days and offered from reset + 15 on.
    EXPECT_FALSE(reset.AddDays(14) > reset.AddDays(14));
    EXPECT_TRUE(reset.AddDays(15) > reset.AddDays(14));
    EXPECT_LT((Date{2020, 12, 31}), (Date{2021, 1, 1}));
    EXPECT_LT((Date{2020, 1, 31}), (Date{2020, 2, 1}));
    EXPECT_EQ(reset.ToInteger(), 20200705);
    EXPECT_EQ(reset.ToText(), "2020-07-05");
    EXPECT_EQ((Date{1, 2, 3}).ToText(), "0001-02-03");
    EXPECT_EQ(DateTimeText(reset.AddDays(15)), "2020-07-20 00:00:00");
    EXPECT_EQ(DateTimeText(reset, {13, 45, 10}), "2020-07-05 13:45:10");
}

TEST(TimeOfDay, Parse) {
    struct Case {
        const char* text;
        std::optional<TimeOfDay> time;
    } cases[] = {
        {"13:45:10", TimeOfDay{13, 45, 10}},
        {"00:00:00", TimeOfDay{0, 0, 0}},
        {"23:59:59", TimeOfDay{23, 59, 59}},
        {"13:45:10\r\n", TimeOfDay{13, 45, 10}},
        {"24:00:00", std::nullopt},
        {"12:60:00", std::nullopt},
        {"12:00:60", std::nullopt},
        {"1:02:03", std::nullopt},
        {"13:45", std::nullopt},
        {"13-45-10", std::nullopt},
        {"13:45:10:00", std::nullopt},
        {"", std::nullopt},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(TimeOfDay::Parse(c.text), c.time);
    }
    EXPECT_EQ((TimeOfDay{5, 3, 9}).ToText(), "05:03:09");
}

TEST(TimeOfDay, SubtractionGivesSignedSeconds) {
    TimeOfDay a{13, 45, 10}, b{12, 0, 0};
    EXPECT_EQ(a - b, 6310);
    EXPECT_EQ(b - a, -6310);
    // Time left until midnight.
    EXPECT_EQ(kSecondsPerDay - (TimeOfDay{23, 59, 59}).SecondsSinceMidnight(), 1);
    EXPECT_EQ(DurationText(kSecondsPerDay - a.SecondsSinceMidnight()), "10:14:50");
}

TEST(TimeOfDay, DurationText) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},      {1, "00:00:01"},       {18753, "05:12:33"}, {86400, "24:00:00"},
        {129600, "36:00:00"}, {360000, "100:00:00"}, {-61, "-00:01:01"},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(DurationText(c.seconds), c.text);
    }
    EXPECT_EQ(DurationText(std::numeric_limits<std::int64_t>::min()), "-2562047788015215:30:08");
}

}  // namespace
}  // namespace engine
