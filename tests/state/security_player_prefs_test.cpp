#include "state/security_player_prefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/state/prefs_fixture.h"

namespace state {
namespace {

using SPP = SecurityPlayerPrefs;
using SecureStore = testing::FreshStore;

// Expected texts computed with the openssl command line from the build's default settings:
//   saltForKey = base64(PBKDF2-HMAC-SHA1(keyPassphrase, salt, 1000, 16))
//   key | iv   = PBKDF2-HMAC-SHA1(valuePassphrase, salt, 1000, 48)
//   stored key = md5("Crystal" + saltForKey)
//   value      = base64(aes-256-cbc(key, iv, "1000" + md5("1000")))
TEST_F(SecureStore, EntryIsByteExactWithAnIndependentDerivation) {
    SPP::SetString("a longer key than the next", std::string(100, 'x'));  // writes reuse their buffers
    SPP::SetDouble("Crystal", 1000);
    EXPECT_EQ(SPP::StoredKey("Crystal"), "a3b4533805f820eb26569a6a3efe05f5");
    EXPECT_EQ(store->GetString("a3b4533805f820eb26569a6a3efe05f5", ""),
              "e571n7Pp/yK1cLAl5IngyAWaAVzjXuVcylWNkrcjsLf+vG4VadNNkqiQXTOCuL0j");
}

TEST_F(SecureStore, KeysNeverWrittenReadTheCallersDefault) {
    EXPECT_EQ(SPP::GetInt("none", -7), -7);
    EXPECT_EQ(SPP::GetLong("none", 1LL << 40), 1LL << 40);
    EXPECT_EQ(SPP::GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(SPP::GetDouble("none", 3.25), 3.25);
    EXPECT_EQ(SPP::GetString("none", "x"), "x");
}

TEST_F(SecureStore, TextFormsRoundTripAsTheyAreStored) {
    SPP::SetDouble("d", 1.2345678901234567E+17);
    EXPECT_EQ(SPP::GetSecurityValue("d"), "1.23456789012346E+17");
    EXPECT_EQ(SPP::GetDouble("d", 0), 1.23456789012346E+17);
    SPP::SetFloat("f", 1.23456789f);
    EXPECT_EQ(SPP::GetSecurityValue("f"), "1.234568");
    EXPECT_EQ(SPP::GetFloat("f", 0), 1.234568f);
    SPP::SetInt("i", -42);
    EXPECT_EQ(SPP::GetLong("i", 0), -42);
    SPP::SetLong("big", 1LL << 31);
    EXPECT_EQ(SPP::GetInt("big", 5), 5);  // out of the int32 range: the default
    SPP::SetFloat("half", 0.5f);
    EXPECT_EQ(SPP::GetInt("half", 9), 9);  // a float text is not an int
}

TEST_F(SecureStore, BalancesNeverBecomeInfinite) {
    // The largest balance whose 15-digit text reads back: the double limit itself rounds up.
    constexpr double kLargest = 1.79769313486231e308;
    SPP::SetDouble("Crystal", std::numeric_limits<double>::max());
    EXPECT_EQ(SPP::GetDouble("Crystal", 0), kLargest);
    SPP::SetDouble("Crystal", SPP::GetDouble("Crystal", 0) * 2);  // two large grants
    EXPECT_EQ(SPP::GetDouble("Crystal", 0), kLargest);
    SPP::SetDouble("Crystal", -std::numeric_limits<double>::infinity());
    EXPECT_EQ(SPP::GetDouble("Crystal", 0), -kLargest);
    SPP::SetDouble("Crystal", 5);
    SPP::SetDouble("Crystal", std::nan(""));
    EXPECT_EQ(SPP::GetDouble("Crystal", 0), 5) << "a NaN is not stored";
    SPP::SetFloat("f", std::numeric_limits<float>::infinity());
    EXPECT_EQ(SPP::GetFloat("f", 0), 3.402823e38f);
    // An infinite text written by anything else reads as out of range: the default.
    SPP::SetSecurityValue("Crystal", "Infinity");
    EXPECT_EQ(SPP::GetDouble("Crystal", 7), 7);
    SPP::SetSecurityValue("f", "-Infinity");
    EXPECT_EQ(SPP::GetFloat("f", 2), 2);
}

TEST_F(SecureStore, DamagedEntriesReadAsAbsent) {
    // Reads share per-thread buffers: a longer good entry read just before each damaged one
    // must leave nothing the damaged read could pass off as its own.
    const std::string longer(100, '7');
    SPP::SetString("longer", longer);
    SPP::SetInt("k", 123);
    const std::string stored = SPP::StoredKey("k");
    const std::string good = store->GetString(stored, "");
    struct Case {
        const char* what;
        std::string text;
    };
    std::string oneChanged = good;
    oneChanged[5] = oneChanged[5] == 'A' ? 'B' : 'A';
    const Case cases[] = {
        {"one character changed", oneChanged},
        {"not base64", "***not base64***"},
        {"bad padding", SPP::Encrypt("x").substr(0, 22) + "=="},
        {"too short after decryption", SPP::Encrypt("short")},
        {"digest of another text", SPP::Encrypt("124" + SPP::MakeHash("123"))},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        store->SetString(stored, c.text);
        EXPECT_EQ(SPP::GetString("longer", ""), longer);
        EXPECT_EQ(SPP::GetInt("k", -1), -1);
        EXPECT_EQ(SPP::GetSecurityValue("k"), "");
    }
}

TEST_F(SecureStore, ValueCopiedToAnotherKeyReadsThere) {
    // The digest covers the value only, so a whole stored text moved to another key is valid.
    SPP::SetInt("a", 77);
    SPP::SetInt("b", 77);
    EXPECT_NE(SPP::StoredKey("a"), SPP::StoredKey("b"));
    EXPECT_EQ(store->GetString(SPP::StoredKey("a"), ""), store->GetString(SPP::StoredKey("b"), ""));
    SPP::SetInt("c", 5);
    store->SetString(SPP::StoredKey("c"), store->GetString(SPP::StoredKey("a"), ""));
    EXPECT_EQ(SPP::GetInt("c", 0), 77);
}

TEST_F(SecureStore, OtherPassphrasesReadEverythingAsAbsent) {
    SPP::SetInt("k", 1);
    SecurityKeys other = SecurityKeys::FromSettings();
    other.valuePassphrase = "00000000000000000000000000000000";
    SPP::Configure(other);
    EXPECT_EQ(SPP::GetInt("k", -3), -3);
}

}  // namespace
}  // namespace state
