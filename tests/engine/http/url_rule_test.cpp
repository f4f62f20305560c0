#include "engine/http/url_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// The game's own server's addresses are judged without libcurl; every address, of that shape or
// nearly, must be judged as libcurl's parser reads it.
TEST(UrlRule, PlainLoopbackAddressesAreJudgedAsLibcurlReadsThem) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"http://127.0.0.1:4567/time", true},
        {"http://127.0.0.1:4567", true},
        {"http://127.0.0.1/event.json", true},
        {"http://localhost:80/paste/AbC-12_3.txt?x=1&y=a+b", true},
        {"http://127.0.0.1:65535/x", true},
        {"http://127.0.0.1:80@example.com/", false},
        {"http://127.0.0.1:4567@example.com/", false},
        {"http://localhost@example.com/", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://localhost.example.com/", false},
        {"http://127.0.0.1:4567\\@example.com/", false},
        {"https://example.org/time", true},
        {"http://example.org/time", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsHttpsOrLoopbackHttp(c.url), c.allowed) << c.url;
        EXPECT_EQ(IsHttpsOrLoopbackHttpAsCurlReadsIt(c.url), c.allowed) << c.url;
    }
    // Near the shape: whatever libcurl makes of them, the rule says the same.
    const char* nearly[] = {
        "http://127.0.0.1:65536/x",  "http://127.0.0.1:0/x",      "http://127.0.0.1:04567/x",
        "http://127.0.0.1:/x",       "http://127.0.0.1:4567/a b", "http://127.0.0.1:4567/%2e%2e/x",
        "http://localhost:4567/x#f", "http://127.0.0.1./x",       "http://127.0.0.1:4567/x\n",
        "http://127.0.0.1:4567/x@y", "http://localhost:99999",    "http://127.0.0.1:4567/\x7f",
    };
    for (const char* url : nearly)
        EXPECT_EQ(IsHttpsOrLoopbackHttp(url), IsHttpsOrLoopbackHttpAsCurlReadsIt(url)) << url;
}

}  // namespace
}  // namespace engine
