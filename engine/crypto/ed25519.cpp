/*
 * Signs and verifies with Ed25519, makes new keys, and converts private seeds to and from PEM, all
 * through OpenSSL's EVP interface. Keys travel as raw bytes: each call builds its own OpenSSL key
 * object and frees it on return, so nothing is shared between calls. Failures met inside OpenSSL
 * leave through Cleared, which empties the thread's error queue on the way out.
 */
#include "engine/crypto/ed25519.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <climits>
#include <memory>
#include <string>

namespace engine {
namespace {
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
struct DigestContextFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;
struct BioFree {
    void operator()(BIO* bio) const { BIO_free(bio); }
};
using Bio = std::unique_ptr<BIO, BioFree>;

// Null for a seed of the wrong size or one OpenSSL refuses. Any error stays queued, so callers
// test the result and return through Cleared.
Key PrivateKey(ByteView seed) {
    if (seed.size() != kEd25519KeySize) return nullptr;
    return Key(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, seed.data(), seed.size()));
}

// A failed check is an expected outcome for outside input; its error must not linger for the next
// OpenSSL user on this thread.
template <class T>
T Cleared(T result) {
    ERR_clear_error();
    return result;
}
}  // namespace

bool Ed25519Verify(ByteView publicKey, ByteView message, ByteView signature) {
    if (publicKey.size() != kEd25519KeySize || signature.size() != kEd25519SignatureSize) return false;
    Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()));
    DigestContext ctx(EVP_MD_CTX_new());
    // The digest argument stays null because Ed25519 does its own hashing; OpenSSL refuses a
    // digest named here.
    if (!key || !ctx || !EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()))
        return Cleared(false);
    // Ed25519 signs the whole message in one pass.
    const int ok =
        EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), message.data(), message.size());
    // EVP_DigestVerify gives 1 for a match, 0 for a mismatch and possibly a negative value for
    // other errors, which a plain truth test would take for success.
    return Cleared(ok == 1);
}

std::optional<Bytes> Ed25519Sign(ByteView privateSeed, ByteView message) {
    Key key = PrivateKey(privateSeed);
    DigestContext ctx(EVP_MD_CTX_new());
    if (!key || !ctx || !EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()))
        return Cleared(std::optional<Bytes>());
    Bytes signature(kEd25519SignatureSize);
    // Goes in as the room in the buffer and comes back as the bytes written, hence the second
    // check after the call.
    std::size_t length = signature.size();
    if (EVP_DigestSign(ctx.get(), signature.data(), &length, message.data(), message.size()) != 1 ||
        length != kEd25519SignatureSize)
        return Cleared(std::optional<Bytes>());
    return signature;
}

std::optional<Bytes> Ed25519NewSeed() {
    struct ContextFree {
        void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
    };
    std::unique_ptr<EVP_PKEY_CTX, ContextFree> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
    // Null asks EVP_PKEY_keygen to allocate the key. The caller owns the result, so it goes into a
    // Key before anything else can return.
    EVP_PKEY* made = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &made) != 1)
        return Cleared(std::optional<Bytes>());
    Key key(made);
    Bytes seed(kEd25519KeySize);
    std::size_t length = seed.size();
    if (!EVP_PKEY_get_raw_private_key(key.get(), seed.data(), &length) || length != kEd25519KeySize)
        return Cleared(std::optional<Bytes>());
    return seed;
}

std::optional<Bytes> Ed25519PublicKey(ByteView privateSeed) {
    Key key = PrivateKey(privateSeed);
    if (!key) return Cleared(std::optional<Bytes>());
    Bytes publicKey(kEd25519KeySize);
    std::size_t length = publicKey.size();
    if (!EVP_PKEY_get_raw_public_key(key.get(), publicKey.data(), &length) || length != kEd25519KeySize)
        return Cleared(std::optional<Bytes>());
    return publicKey;
}

std::optional<Bytes> Ed25519SeedFromPem(std::string_view pem) {
    if (pem.size() > static_cast<std::size_t>(INT_MAX)) return std::nullopt;
    // The BIO reads the caller's text in place instead of copying it, which is fine as it is gone
    // before this function returns. Its length is an int, hence the size check above.
    Bio bio(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    if (!bio) return Cleared(std::optional<Bytes>());
    // No pass phrase callback: an encrypted key file is refused rather than prompted for.
    Key key(PEM_read_bio_PrivateKey(
        bio.get(), nullptr, [](char*, int, int, void*) { return 0; }, nullptr));
    // PEM can hold other kinds of private key, such as RSA, which parse without error, so the type
    // is checked before the raw seed is read.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) return Cleared(std::optional<Bytes>());
    Bytes seed(kEd25519KeySize);
    std::size_t length = seed.size();
    if (!EVP_PKEY_get_raw_private_key(key.get(), seed.data(), &length) || length != kEd25519KeySize)
        return Cleared(std::optional<Bytes>());
    return seed;
}

std::optional<std::string> Ed25519SeedToPem(ByteView privateSeed) {
    Key key = PrivateKey(privateSeed);
    Bio bio(BIO_new(BIO_s_mem()));
    // With no cipher and no pass phrase the key is written unencrypted, so the text is as secret
    // as the seed itself.
    if (!key || !bio ||
        !PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr))
        return Cleared(std::optional<std::string>());
    char* data = nullptr;
    // The data pointer refers to the BIO's own buffer, so the text is copied into a string before
    // the BIO is freed.
    const long size = BIO_get_mem_data(bio.get(), &data);
    if (size <= 0 || !data) return Cleared(std::optional<std::string>());
    return std::string(data, static_cast<std::size_t>(size));
}

}  // namespace engine
