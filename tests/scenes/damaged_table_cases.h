#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/json/json.h"

namespace scenes::testing {

// One way to damage a shipped table, and the words the refusal must hold.
struct DamagedTableCase {
    const char* what;
    void (*change)(engine::Json&);
    const char* reason;
};

// Each case applied to the shipped table's text must be refused by `parse` (a function of the
// text and an error out-parameter) with its reason in the error.
template <std::size_t N, class Parse>
void ExpectEachDamageRefused(const DamagedTableCase (&cases)[N], const std::string& shipped, Parse parse) {
    for (const DamagedTableCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = engine::ParseJson(shipped);
        ASSERT_TRUE(doc);
        c.change(*doc);
        std::string error;
        EXPECT_FALSE(parse(doc->dump(), error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

}  // namespace scenes::testing
