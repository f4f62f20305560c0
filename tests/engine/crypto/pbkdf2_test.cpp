#include "engine/crypto/pbkdf2.h"

#include <gtest/gtest.h>

#include "tests/engine/crypto/test_vectors.h"

namespace engine {
namespace {
using namespace test_vectors;

TEST(Pbkdf2HmacSha1, MatchesKnownOutputs) {
    // openssl kdf -keylen 20 -kdfopt digest:SHA1 -kdfopt pass:password -kdfopt salt:salt
    //   -kdfopt iter:1 PBKDF2 (also the first published test vector of the algorithm)
    EXPECT_EQ(HexEncode(*Pbkdf2HmacSha1(AsBytes("password"), AsBytes("salt"), 1, 20)),
              "0c60c80f961f0e71f3a9b524af6012062fe037a6");
    // 48 bytes of one derivation: key then IV.
    EXPECT_EQ(HexEncode(*Pbkdf2HmacSha1(AsBytes(kPassphrase), FromHex(kSaltHex), 1000, 48)),
              std::string(kKeyHex) + std::string(kIvHex));
    // openssl kdf -keylen 16 ... -kdfopt pass:fedcba9876543210fedcba9876543210 (same salt, 1000)
    EXPECT_EQ(
        HexEncode(*Pbkdf2HmacSha1(AsBytes("fedcba9876543210fedcba9876543210"), FromHex(kSaltHex), 1000, 16)),
        "95d7f3ecb45cfc272b95f87cb703e83d");
}

TEST(Pbkdf2HmacSha1, ShorterOutputIsAPrefixOfTheStream) {
    const Bytes full = *Pbkdf2HmacSha1(AsBytes(kPassphrase), FromHex(kSaltHex), 1000, 48);
    const Bytes head = *Pbkdf2HmacSha1(AsBytes(kPassphrase), FromHex(kSaltHex), 1000, 16);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), full.begin()));
}

TEST(Pbkdf2HmacSha1, RefusesZeroIterationsOrLength) {
    EXPECT_FALSE(Pbkdf2HmacSha1(AsBytes("p"), AsBytes("s"), 0, 16));
    EXPECT_FALSE(Pbkdf2HmacSha1(AsBytes("p"), AsBytes("s"), 1000, 0));
}

}  // namespace
}  // namespace engine
