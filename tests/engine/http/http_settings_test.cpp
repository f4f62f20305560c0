#include "engine/http/http_settings.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(HttpSettings, TimeoutsComeFromSettingsWithSaneFallbacks) {
    HttpConfig defaults = HttpConfigFromSettings(Settings());
    EXPECT_EQ(defaults.connectTimeout, 10s);
    EXPECT_EQ(defaults.totalTimeout, 30s);
    EXPECT_EQ(defaults.caFile, "");

    HttpConfig set = HttpConfigFromSettings(Settings::FromText(
        R"({"http.connectTimeoutSeconds": 0.3, "http.requestTimeoutSeconds": 5, "http.caFile": "/tmp/ca.pem"})",
        "test"));
    EXPECT_EQ(set.connectTimeout, 300ms);
    EXPECT_EQ(set.totalTimeout, 5s);
    EXPECT_EQ(set.caFile, "/tmp/ca.pem");

    // Zero would disable libcurl's time-out altogether.
    HttpConfig silly = HttpConfigFromSettings(
        Settings::FromText(R"({"http.connectTimeoutSeconds": 0, "http.requestTimeoutSeconds": -1})", "test"));
    EXPECT_EQ(silly.connectTimeout, 10s);
    EXPECT_EQ(silly.totalTimeout, 30s);
}

}  // namespace
}  // namespace engine
