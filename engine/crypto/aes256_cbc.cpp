#include "engine/crypto/aes256_cbc.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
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

// One context per thread and direction, kept with its key schedule: the store encrypts and
// decrypts with one key, and expanding it again on every call was most of a call's cost. A call
// with the same key only sets the IV again, which restarts the chaining and the padding.
struct KeptContext {
    CipherContext ctx;
    std::array<std::uint8_t, kAes256KeySize> key{};
    bool keyed = false;

    ~KeptContext() { OPENSSL_cleanse(key.data(), key.size()); }
};

KeptContext& ContextFor(Direction direction) {
    thread_local KeptContext contexts[2];
    return contexts[static_cast<int>(direction)];
}

bool Run(Direction direction, ByteView key, ByteView iv, ByteView input, Bytes& out) {
    if (key.size() != kAes256KeySize || iv.size() != kAesBlockSize) return false;
    // EVP lengths are int; leave room for the padding block.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - kAesBlockSize) return false;
    const EVP_CIPHER* cipher = Aes256CbcAlgorithm();
    KeptContext& kept = ContextFor(direction);
    if (!kept.ctx) kept.ctx.reset(EVP_CIPHER_CTX_new());
    const bool sameKey = kept.keyed && std::equal(key.begin(), key.end(), kept.key.begin());
    kept.keyed = false;  // until this call has gone through
    const int encrypt = static_cast<int>(direction);
    if (!cipher || !kept.ctx ||
        !(sameKey ? EVP_CipherInit_ex2(kept.ctx.get(), nullptr, nullptr, iv.data(), encrypt, nullptr)
                  : EVP_CipherInit_ex2(kept.ctx.get(), cipher, key.data(), iv.data(), encrypt, nullptr))) {
        LogError("crypto: AES-256-CBC set-up failed");
        return false;
    }
    EVP_CIPHER_CTX* ctx = kept.ctx.get();
    out.resize(input.size() + kAesBlockSize);
    int written = 0;
    int finalWritten = 0;
    if (!EVP_CipherUpdate(ctx, out.data(), &written, input.data(), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(ctx, out.data() + written, &finalWritten)) {
        // On decryption this is bad padding, an expected outcome for damaged data; the stale error
        // must not be picked up by the next OpenSSL user on this thread.
        ERR_clear_error();
        return false;
    }
    std::copy(key.begin(), key.end(), kept.key.begin());
    kept.keyed = true;
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten));
    return true;
}

std::optional<Bytes> Returned(bool ok, Bytes&& out) {
    return ok ? std::optional<Bytes>(std::move(out)) : std::nullopt;
}
}  // namespace

std::optional<Bytes> Aes256CbcEncrypt(ByteView key, ByteView iv, ByteView plainText) {
    Bytes out;
    return Returned(Run(Direction::Encrypt, key, iv, plainText, out), std::move(out));
}

bool Aes256CbcEncryptInto(ByteView key, ByteView iv, ByteView plainText, Bytes& out) {
    return Run(Direction::Encrypt, key, iv, plainText, out);
}

std::optional<Bytes> Aes256CbcDecrypt(ByteView key, ByteView iv, ByteView cipherText) {
    Bytes out;
    return Returned(Aes256CbcDecryptInto(key, iv, cipherText, out), std::move(out));
}

bool Aes256CbcDecryptInto(ByteView key, ByteView iv, ByteView cipherText, Bytes& out) {
    if (cipherText.empty() || cipherText.size() % kAesBlockSize != 0) return false;
    return Run(Direction::Decrypt, key, iv, cipherText, out);
}

void KeepAes256CbcContexts() {
    ContextFor(Direction::Decrypt);  // both directions: one thread-local array
}

}  // namespace engine
