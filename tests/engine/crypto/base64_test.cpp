#include "engine/crypto/base64.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/crypto/test_vectors.h"

namespace engine {
namespace {
using test_vectors::FromHex;

// Encodings from: printf BYTES | openssl base64 -A
TEST(Base64, MatchesKnownEncodingsAndDecodesBack) {
    const std::pair<Bytes, std::string_view> cases[] = {
        {{}, ""},
        {Bytes{'f'}, "Zg=="},
        {Bytes{'f', 'o'}, "Zm8="},
        {Bytes{'f', 'o', 'o'}, "Zm9v"},
        {Bytes{'f', 'o', 'o', 'b'}, "Zm9vYg=="},
        {Bytes{'f', 'o', 'o', 'b', 'a'}, "Zm9vYmE="},
        {Bytes{'f', 'o', 'o', 'b', 'a', 'r'}, "Zm9vYmFy"},
        {FromHex("00fffe807f3e3f"), "AP/+gH8+Pw=="},  // both non-alphanumeric digits
        {FromHex("b8395dc0547a14a9a144451bc8d86c79a461fc32cf80221203f56ba1feb144e478ffe35f10c736e7541c5653f27"
                 "4811a"),
         "uDldwFR6FKmhREUbyNhseaRh/DLPgCISA/Vrof6xROR4/+NfEMc251QcVlPydIEa"},
    };
    std::string kept(100, '#');  // the buffer-filling form replaces what it held
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(bytes), text);
        Base64EncodeInto(bytes, kept);
        EXPECT_EQ(kept, text);
        std::optional<Bytes> back = Base64Decode(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(*back, bytes) << text;
    }
}

// The buffer-filling form replaces whatever the buffer held, also when it refuses the text.
TEST(Base64, DecodeIntoReplacesTheBuffer) {
    Bytes out(100, 0xee);
    ASSERT_TRUE(Base64DecodeInto("TWFu", out));
    EXPECT_EQ(AsText(out), "Man");
    EXPECT_FALSE(Base64DecodeInto("TWF", out));
    EXPECT_TRUE(out.empty());
}

TEST(Base64, RejectsAnythingButStrictStandardText) {
    using namespace std::string_view_literals;
    const std::string_view invalid[] = {
        "Zg",                    // missing padding
        "Zg=",                   // short padding
        "Zm9v\n",                // line break
        " Zm9v",                 // blank
        "Zm9 v",                 // blank inside
        "Zg==Zm9v",              // padding before the end
        "Z===",                  // three padding characters
        "====",                  // padding only
        "Zm=v",                  // padding inside a group
        "Zh==",                  // unused bits not zero
        "Zm9=",                  // unused bits not zero
        "Zm-v",                  // URL-safe alphabet
        "Zm_v",                  // URL-safe alphabet
        "Zm9v\xc3\xa9\xc3\xa9",  // bytes outside ASCII
        "Zm\0v"sv,
    };
    for (std::string_view text : invalid) {
        EXPECT_FALSE(Base64Decode(text)) << text;
    }
}

}  // namespace
}  // namespace engine
