#include "engine/crypto/pbkdf2.h"

#include <openssl/evp.h>

#include <climits>

#include "engine/crypto/openssl_algorithms.h"
#include "engine/log.h"

namespace engine {

std::optional<Bytes> Pbkdf2HmacSha1(ByteView passphrase, ByteView salt, int iterations, std::size_t length) {
    constexpr std::size_t kMax = INT_MAX;
    if (iterations < 1 || length == 0 || length > kMax || passphrase.size() > kMax || salt.size() > kMax)
        return std::nullopt;
    const EVP_MD* sha1 = Sha1Algorithm();
    Bytes out(length);
    if (!sha1 ||
        !PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(passphrase.data()),
                           static_cast<int>(passphrase.size()), salt.data(), static_cast<int>(salt.size()),
                           iterations, sha1, static_cast<int>(length), out.data())) {
        LogError("crypto: PBKDF2-HMAC-SHA1 failed");
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
