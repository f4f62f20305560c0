#include "engine/crypto/aes256_cbc.h"

#include <gtest/gtest.h>

#include "tests/engine/crypto/test_vectors.h"

namespace engine {
namespace {
using namespace test_vectors;

class Aes256Cbc : public testing::Test {
  protected:
    const Bytes key = FromHex(kKeyHex);
    const Bytes iv = FromHex(kIvHex);
};

// Cipher texts from: printf '%s' PLAIN | openssl enc -aes-256-cbc -K <key> -iv <iv> -nosalt | xxd -p
TEST_F(Aes256Cbc, MatchesKnownCipherTextsAndDecryptsBack) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "151e49d48c50742246fb2d6d78557f56"},  // a whole block of padding
        {"0123456789abcdef", "349fb8991cc40d57c563ae29883ab46483b312961cae6ff855f5f446db8f299b"},
        {"12345827ccb0eea8a706c4c34a16891f84e7b",  // a value followed by its digest
         "b8395dc0547a14a9a144451bc8d86c79a461fc32cf80221203f56ba1feb144e478ffe35f10c736e7541c5653f274811a"},
        {"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUV",
         "3338c0f0a53bc9870694e71f3e0db5dcf5b4f83e82a6b3f2cf34779397e94314bc9a42596c5f6a5c27aa501c073d19ac"
         "cca7a2e7a0d7b6a0b8649130f3f8ed12"},
    };
    Bytes kept(200, 0xee);  // the buffer-filling form replaces what it held
    for (auto [plain, cipherHex] : cases) {
        SCOPED_TRACE(plain);
        std::optional<Bytes> cipher = Aes256CbcEncrypt(key, iv, AsBytes(plain));
        ASSERT_TRUE(cipher);
        EXPECT_EQ(HexEncode(*cipher), cipherHex);
        ASSERT_TRUE(Aes256CbcEncryptInto(key, iv, AsBytes(plain), kept));
        EXPECT_EQ(kept, *cipher);
        std::optional<Bytes> back = Aes256CbcDecrypt(key, iv, *cipher);
        ASSERT_TRUE(back);
        EXPECT_EQ(AsText(*back), plain);
    }
}

// The buffer-filling form gives exactly the plain text, however much the buffer held before.
TEST_F(Aes256Cbc, DecryptIntoReplacesTheBuffer) {
    const Bytes sealed = *Aes256CbcEncrypt(key, iv, AsBytes("a few bytes"));
    Bytes plain(200, 0xee);
    ASSERT_TRUE(Aes256CbcDecryptInto(key, iv, sealed, plain));
    EXPECT_EQ(AsText(plain), "a few bytes");
    EXPECT_FALSE(Aes256CbcDecryptInto(key, iv, ByteView(sealed).first(kAesBlockSize - 1), plain));
}

TEST_F(Aes256Cbc, DecryptReportsBadPaddingAndBadLengths) {
    // Single blocks encrypted with -nopad whose last bytes are not PKCS#7 padding:
    // ending in 0x00, in 05 05 05 04 05, and in 0x11 (more than a block).
    for (std::string_view cipherHex : {"588318f86bb01098bf070dd4e95caaa8", "c1ede9e2750672d42fe798edd833e6ec",
                                       "4bf8609e096e78614f0c91ba9d41b4ae"}) {
        EXPECT_FALSE(Aes256CbcDecrypt(key, iv, FromHex(cipherHex))) << cipherHex;
    }
    const Bytes good = *Aes256CbcEncrypt(key, iv, AsBytes("some value"));
    EXPECT_FALSE(Aes256CbcDecrypt(key, iv, ByteView(good).first(good.size() - 1)));
    EXPECT_FALSE(Aes256CbcDecrypt(key, iv, ByteView()));
    // A successful decryption after a failed one is not disturbed by the failure.
    EXPECT_EQ(AsText(*Aes256CbcDecrypt(key, iv, good)), "some value");
}

TEST_F(Aes256Cbc, CallsWithOtherKeysAndIvsDoNotDisturbEachOther) {
    // Alternating keys and IVs, and a failure between, give what a lone call gives.
    const Bytes otherKey(32, 0x5a), otherIv(16, 0xa5);
    const Bytes plain(40, 0x33);
    const Bytes first = *Aes256CbcEncrypt(key, iv, plain);
    const Bytes other = *Aes256CbcEncrypt(otherKey, otherIv, plain);
    EXPECT_NE(first, other);
    EXPECT_EQ(*Aes256CbcEncrypt(otherKey, iv, plain), *Aes256CbcEncrypt(otherKey, iv, plain));
    EXPECT_NE(*Aes256CbcEncrypt(otherKey, iv, plain), other);  // the new IV took
    EXPECT_FALSE(Aes256CbcDecrypt(otherKey, otherIv, first));   // wrong key: bad padding
    EXPECT_EQ(*Aes256CbcDecrypt(key, iv, first), plain);
    EXPECT_EQ(*Aes256CbcDecrypt(otherKey, otherIv, other), plain);
    EXPECT_EQ(*Aes256CbcEncrypt(key, iv, plain), first);
    EXPECT_EQ(HexEncode(*Aes256CbcEncrypt(key, iv, AsBytes("0123456789abcdef"))),
              "349fb8991cc40d57c563ae29883ab46483b312961cae6ff855f5f446db8f299b");
}

TEST_F(Aes256Cbc, RefusesKeyOrIvOfTheWrongSize) {
    const Bytes shortKey(16, 1);
    EXPECT_FALSE(Aes256CbcEncrypt(shortKey, iv, AsBytes("x")));
    EXPECT_FALSE(Aes256CbcEncrypt(key, ByteView(iv).first(8), AsBytes("x")));
    EXPECT_FALSE(Aes256CbcDecrypt(shortKey, iv, Bytes(16)));
}

}  // namespace
}  // namespace engine
