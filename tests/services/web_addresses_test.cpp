/*
 * Checks how a configured address is turned into a full one and which addresses the game may
 * fetch. A setting wins over the default path, a path is joined to the local server base, and an
 * absolute address is kept.
 */
#include "services/web_addresses.h"

#include <gtest/gtest.h>

#include "engine/settings/settings.h"

namespace services {
namespace {

TEST(WebAddresses, PathsJoinTheServerBaseAndAbsoluteAddressesStand) {
    engine::InstallSettings(engine::Settings::FromText(R"({"web.versionUrl": "https://example.org/v.txt",
                                                          "web.timeUrl": "time"})",
                                                       "test"));
    // The base ends in a slash; joining gives a single slash whether the path begins with one or
    // not.
    SetLocalServerBase("http://127.0.0.1:4567/");
    EXPECT_EQ(WebUrl("web.timeUrl", "/unused"), "http://127.0.0.1:4567/time");
    EXPECT_EQ(WebUrl("web.eventUrl", "/events.json"), "http://127.0.0.1:4567/events.json");
    EXPECT_EQ(WebUrl("web.versionUrl", "/version.txt"), "https://example.org/v.txt");
    // Settings are shared by the whole process, so they are emptied again for later tests.
    engine::InstallSettings(engine::Settings());
}

TEST(WebAddresses, PlainHttpOnlyToLoopback) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.org/time", true},
        {"http://127.0.0.1:8080/time", true},
        {"http://localhost/x", true},
        {"http://[::1]:80/x", true},
        {"http://example.org/time", false},
        {"http://127.0.0.1.evil.org/", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"http://localhost.evil.org/", false},
        // Read as libcurl reads them: the text before '@' is a user name, not the host.
        {"http://127.0.0.1:80@example.com/", false},
        {"http://localhost@example.com/", false},
        {"http://user@127.0.0.1/x", true},
        {"HTTP://127.0.0.1/x", true},
        {"http://127.0.0.1\\@example.com/", false},
        // Other spellings of a loopback address are what libcurl connects to: loopback.
        {"http://0x7f.0.0.1/", true},
        {"http://2130706433/", true},
        {"http://0x7f000001.evil.org/", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsAllowedGameUrl(c.url), c.allowed) << c.url;
}

}  // namespace
}  // namespace services
