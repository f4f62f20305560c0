#include "engine/crypto/openssl_algorithms.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/crypto/aes256_cbc.h"
#include "engine/crypto/md5.h"

namespace engine {
namespace {

// Fetched ahead, the descriptors are the ones every later use gets, and digests and ciphers come
// out as they do without it. Each test runs in a process of its own, so this one's first use is
// the fetch ahead's.
TEST(OpenSslAlgorithms, FetchedAheadServeEveryUse) {
    FetchAlgorithmsAhead();
    FetchAlgorithmsAhead();  // a second call starts nothing
    EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    const EVP_MD* md = Md5Algorithm();
    const EVP_CIPHER* cipher = Aes256CbcAlgorithm();
    ASSERT_NE(md, nullptr);
    ASSERT_NE(cipher, nullptr);
    EXPECT_EQ(Md5Algorithm(), md);
    EXPECT_EQ(Aes256CbcAlgorithm(), cipher);
    const Bytes key(kAes256KeySize, 7), iv(kAesBlockSize, 9);
    const auto sealed = Aes256CbcEncrypt(key, iv, AsBytes("kept"));
    ASSERT_TRUE(sealed);
    const auto opened = Aes256CbcDecrypt(key, iv, *sealed);
    ASSERT_TRUE(opened);
    EXPECT_EQ(AsText(*opened), "kept");
}

// A process that ends while the thread is still setting the library up waits for it rather than
// tearing the library down under it, whether the thread's fetch is the library's first use (its
// exit handler comes after the thread starts) or the library was set up before (it comes first).
// A fault here shows as a crash, a hang or another exit status in some of the runs.
TEST(OpenSslAlgorithmsDeathTest, AProcessEndingAtOnceExitsCleanly) {
    for (int run = 0; run < 5; ++run) {
        EXPECT_EXIT(
            {
                FetchAlgorithmsAhead();
                std::exit(0);
            },
            testing::ExitedWithCode(0), "");
        EXPECT_EXIT(
            {
                Sha1Algorithm();
                FetchAlgorithmsAhead();
                std::exit(0);
            },
            testing::ExitedWithCode(0), "");
    }
}

}  // namespace
}  // namespace engine
