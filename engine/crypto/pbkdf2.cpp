#include "engine/crypto/pbkdf2.h"

// The one-block SHA-1 steps below are OpenSSL's own, which its 3.0 headers mark deprecated in
// favour of EVP; EVP copies a whole digest context per HMAC, ten times what an iteration costs.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kSha1Size = SHA_DIGEST_LENGTH;  // 20
constexpr std::size_t kSha1BlockSize = SHA_CBLOCK;    // 64
using Digest = std::array<std::uint8_t, kSha1Size>;

// HMAC-SHA1 with the key's inner and outer pads hashed once: each message then costs two
// compressions and two copies of a small plain struct.
class HmacSha1 {
  public:
    explicit HmacSha1(ByteView key) {
        std::array<std::uint8_t, kSha1BlockSize> pad{};
        if (key.size() > kSha1BlockSize)
            SHA1(key.data(), key.size(), pad.data());
        else
            std::copy(key.begin(), key.end(), pad.begin());
        for (auto& b : pad) b ^= 0x36;
        SHA1_Init(&inner_);
        SHA1_Update(&inner_, pad.data(), pad.size());
        for (auto& b : pad) b ^= 0x36 ^ 0x5c;
        SHA1_Init(&outer_);
        SHA1_Update(&outer_, pad.data(), pad.size());
        OPENSSL_cleanse(pad.data(), pad.size());
    }
    ~HmacSha1() {
        OPENSSL_cleanse(&inner_, sizeof inner_);
        OPENSSL_cleanse(&outer_, sizeof outer_);
    }
    HmacSha1(const HmacSha1&) = delete;
    HmacSha1& operator=(const HmacSha1&) = delete;

    // HMAC of the concatenation of `first` and `second`.
    Digest Of(ByteView first, ByteView second = {}) const {
        SHA_CTX ctx = inner_;
        Digest digest;
        SHA1_Update(&ctx, first.data(), first.size());
        if (!second.empty()) SHA1_Update(&ctx, second.data(), second.size());
        SHA1_Final(digest.data(), &ctx);
        ctx = outer_;
        SHA1_Update(&ctx, digest.data(), digest.size());
        SHA1_Final(digest.data(), &ctx);
        OPENSSL_cleanse(&ctx, sizeof ctx);
        return digest;
    }

  private:
    SHA_CTX inner_;
    SHA_CTX outer_;
};

// Block `index` (from 1) of the output stream: U1 = HMAC(salt || index), Un = HMAC(Un-1), XORed.
Digest Block(const HmacSha1& hmac, ByteView salt, int iterations, std::uint32_t index) {
    const std::uint8_t counter[4] = {static_cast<std::uint8_t>(index >> 24), static_cast<std::uint8_t>(index >> 16),
                                     static_cast<std::uint8_t>(index >> 8), static_cast<std::uint8_t>(index)};
    Digest u = hmac.Of(salt, ByteView(counter, sizeof counter));
    Digest t = u;
    for (int i = 1; i < iterations; ++i) {
        u = hmac.Of(u);
        for (std::size_t j = 0; j < kSha1Size; ++j) t[j] ^= u[j];
    }
    OPENSSL_cleanse(u.data(), u.size());
    return t;
}

}  // namespace

std::optional<Bytes> Pbkdf2HmacSha1(ByteView passphrase, ByteView salt, int iterations, std::size_t length) {
    constexpr std::size_t kMax = INT_MAX;
    if (iterations < 1 || length == 0 || length > kMax || passphrase.size() > kMax || salt.size() > kMax)
        return std::nullopt;
    const HmacSha1 hmac(passphrase);
    const std::size_t blocks = (length + kSha1Size - 1) / kSha1Size;
    std::vector<Digest> stream(blocks);
    for (std::size_t b = 0; b < blocks; ++b)
        stream[b] = Block(hmac, salt, iterations, static_cast<std::uint32_t>(b + 1));
    Bytes out(length);
    for (std::size_t i = 0; i < length; ++i) out[i] = stream[i / kSha1Size][i % kSha1Size];
    for (auto& d : stream) OPENSSL_cleanse(d.data(), d.size());
    return out;
}

}  // namespace engine
