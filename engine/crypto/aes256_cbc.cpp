#include "engine/crypto/aes256_cbc.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/crypto/openssl_algorithms.h"
#include "engine/log.h"

namespace engine {
namespace {
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<Bytes> Run(Direction direction, ByteView key, ByteView iv, ByteView input) {
    if (key.size() != kAes256KeySize || iv.size() != kAesBlockSize) return std::nullopt;
    // EVP lengths are int; leave room for the padding block.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockSize) return std::nullopt;
    const EVP_CIPHER* cipher = Aes256CbcAlgorithm();
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!cipher || !ctx ||
        !EVP_CipherInit_ex2(ctx.get(), cipher, key.data(), iv.data(), static_cast<int>(direction), nullptr)) {
        LogError("crypto: AES-256-CBC set-up failed");
        return std::nullopt;
    }
    Bytes out(input.size() + kAesBlockSize);
    int written = 0;
    int finalWritten = 0;
    if (!EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(ctx.get(), out.data() + written, &finalWritten)) {
        // On decryption this is bad padding, an expected outcome for damaged data; the stale error
        // must not be picked up by the next OpenSSL user on this thread.
        ERR_clear_error();
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return out;
}
}  // namespace

std::optional<Bytes> Aes256CbcEncrypt(ByteView key, ByteView iv, ByteView plainText) {
    return Run(Direction::Encrypt, key, iv, plainText);
}

std::optional<Bytes> Aes256CbcDecrypt(ByteView key, ByteView iv, ByteView cipherText) {
    if (cipherText.empty() || cipherText.size() % kAesBlockSize != 0) return std::nullopt;
    return Run(Direction::Decrypt, key, iv, cipherText);
}

}  // namespace engine
