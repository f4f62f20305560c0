#include "engine/crypto/ed25519.h"

#include <gtest/gtest.h>

#include "tests/engine/crypto/test_vectors.h"

namespace engine {
namespace {
using test_vectors::FromHex;

// A one-byte message (0x72) signed with a known seed; the public key and signature come from
// openssl pkeyutl -sign -rawin with the same seed.
constexpr std::string_view kSeedHex = "4ccd089b28ff96da9db6c346ec114e0f5b8a319f35aba624da8cf6ed4fb8a6fb";
constexpr std::string_view kPublicHex = "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c";
constexpr std::string_view kSignatureHex =
    "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
    "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00";

TEST(Ed25519, SignsAndVerifiesTheKnownVector) {
    const Bytes seed = FromHex(kSeedHex);
    const Bytes message = {0x72};
    EXPECT_EQ(HexEncode(Ed25519PublicKey(seed).value()), kPublicHex);
    EXPECT_EQ(HexEncode(Ed25519Sign(seed, message).value()), kSignatureHex);
    EXPECT_TRUE(Ed25519Verify(FromHex(kPublicHex), message, FromHex(kSignatureHex)));
}

TEST(Ed25519, RefusesChangedMessagesSignaturesKeysAndBadSizes) {
    const Bytes publicKey = FromHex(kPublicHex);
    const Bytes signature = FromHex(kSignatureHex);
    const Bytes message = {0x72};
    EXPECT_FALSE(Ed25519Verify(publicKey, Bytes{0x73}, signature));
    EXPECT_FALSE(Ed25519Verify(publicKey, Bytes{}, signature));
    Bytes flipped = signature;
    flipped[10] ^= 0x01;
    EXPECT_FALSE(Ed25519Verify(publicKey, message, flipped));
    Bytes otherKey = publicKey;
    otherKey[0] ^= 0x01;
    EXPECT_FALSE(Ed25519Verify(otherKey, message, signature));
    EXPECT_FALSE(Ed25519Verify(ByteView(publicKey).first(31), message, signature));
    EXPECT_FALSE(Ed25519Verify(publicKey, message, ByteView(signature).first(63)));
    EXPECT_FALSE(Ed25519Sign(ByteView(FromHex(kSeedHex)).first(16), message));
}

TEST(Ed25519, NewSeedsDifferAndSign) {
    const Bytes a = Ed25519NewSeed().value();
    const Bytes b = Ed25519NewSeed().value();
    EXPECT_EQ(a.size(), kEd25519KeySize);
    EXPECT_NE(a, b);
    const Bytes message = {1, 2, 3};
    EXPECT_TRUE(Ed25519Verify(Ed25519PublicKey(a).value(), message, Ed25519Sign(a, message).value()));
    EXPECT_FALSE(Ed25519Verify(Ed25519PublicKey(b).value(), message, Ed25519Sign(a, message).value()));
}

TEST(Ed25519, PrivateKeyFilesRoundTripAndOtherKindsAreRefused) {
    const Bytes seed = FromHex(kSeedHex);
    const std::string pem = Ed25519SeedToPem(seed).value();
    EXPECT_NE(pem.find("BEGIN PRIVATE KEY"), std::string::npos);
    EXPECT_EQ(Ed25519SeedFromPem(pem), seed);
    // What openssl genpkey -algorithm ed25519 writes.
    const std::string generated =
        "-----BEGIN PRIVATE KEY-----\n"
        "MC4CAQAwBQYDK2VwBCIEIHdgMY2qkEZ8WGa92Zc17nc6ITrIZMGKoOrgbPM44gou\n"
        "-----END PRIVATE KEY-----\n";
    EXPECT_TRUE(Ed25519SeedFromPem(generated));
    EXPECT_FALSE(Ed25519SeedFromPem(""));
    EXPECT_FALSE(Ed25519SeedFromPem("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"));
}

}  // namespace
}  // namespace engine
