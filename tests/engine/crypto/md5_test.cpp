#include "engine/crypto/md5.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Expected digests from the openssl command line: printf '%s' TEXT | openssl md5 -r
TEST(Md5, MatchesKnownDigestsInLowercaseHex) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"한국어 텍스트", "f7eb357f044ab13d29d374916ccc4b9a"},  // hashed as its UTF-8 bytes
    };
    for (auto [text, digest] : cases) EXPECT_EQ(Md5Hex(text), digest) << text;
}

TEST(Md5, AppendKeepsWhatTheTextHeld) {
    std::string text = "12345";
    ASSERT_TRUE(AppendMd5Hex(text, text));
    EXPECT_EQ(text, "12345827ccb0eea8a706c4c34a16891f84e7b");
}

}  // namespace
}  // namespace engine
