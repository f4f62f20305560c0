#include "engine/crypto/pbkdf2.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>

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

// The derivation is worked out block by block on several threads; it must give OpenSSL's stream
// whatever the number of blocks, the key's length (hashed first past one SHA-1 block) or the salt.
TEST(Pbkdf2HmacSha1, MatchesOpenSslForEveryShape) {
    struct Case {
        std::string passphrase;
        std::string salt;
        int iterations;
        std::size_t length;
    };
    const Case cases[] = {
        {"password", "salt", 2, 20},       {"password", "salt", 3, 21},
        {"", "", 5, 7},                    {std::string(64, 'k'), "s", 10, 48},
        {std::string(65, 'k'), "s", 10, 48}, {std::string(200, 'x'), std::string(100, 'y'), 7, 199},
        {"key", "salt", 1000, 100},
    };
    for (const Case& c : cases) {
        Bytes expected(c.length);
        ASSERT_EQ(1, PKCS5_PBKDF2_HMAC(c.passphrase.data(), static_cast<int>(c.passphrase.size()),
                                       reinterpret_cast<const unsigned char*>(c.salt.data()),
                                       static_cast<int>(c.salt.size()), c.iterations, EVP_sha1(),
                                       static_cast<int>(c.length), expected.data()));
        auto got = Pbkdf2HmacSha1(AsBytes(c.passphrase), AsBytes(c.salt), c.iterations, c.length);
        ASSERT_TRUE(got);
        EXPECT_EQ(HexEncode(*got), HexEncode(expected))
            << c.passphrase.size() << "-byte key, " << c.iterations << " iterations, " << c.length << " bytes";
    }
}

TEST(Pbkdf2HmacSha1, RefusesZeroIterationsOrLength) {
    EXPECT_FALSE(Pbkdf2HmacSha1(AsBytes("p"), AsBytes("s"), 0, 16));
    EXPECT_FALSE(Pbkdf2HmacSha1(AsBytes("p"), AsBytes("s"), 1000, 0));
}

}  // namespace
}  // namespace engine
