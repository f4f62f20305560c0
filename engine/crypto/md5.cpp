/*
 * Computes MD5 digests through OpenSSL and appends them to a string as hexadecimal text. The
 * algorithm descriptor is shared by the process while the context belongs to the calling thread,
 * so digests on different threads need no lock here.
 */
#include "engine/crypto/md5.h"

#include <openssl/evp.h>

#include "engine/crypto/bytes.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/openssl_algorithms.h"
#include "engine/log.h"

namespace engine {
namespace {
// A digest context is reset by every init, so each thread keeps one instead of allocating per call.
struct DigestContext {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    ~DigestContext() { EVP_MD_CTX_free(ctx); }
};

DigestContext& Context() {
    thread_local DigestContext context;
    return context;
}
}  // namespace

void KeepMd5Context() {
    Context();
}

bool AppendMd5Hex(std::string_view text, std::string& out) {
    DigestContext& context = Context();
    const EVP_MD* md = Md5Algorithm();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The chain stops at its first failure, so a null descriptor or context never reaches the
    // OpenSSL calls.
    if (!md || !context.ctx || !EVP_DigestInit_ex2(context.ctx, md, nullptr) ||
        !EVP_DigestUpdate(context.ctx, text.data(), text.size()) ||
        !EVP_DigestFinal_ex(context.ctx, digest, &length) || length != kMd5HexLength / 2) {
        LogError("crypto: MD5 failed");
        return false;
    }
    // `text` may be a view into `out`: it has been read in full by now, so a reallocation here
    // does no harm.
    AppendHex(ByteView(digest, length), out);
    return true;
}

std::string Md5Hex(std::string_view text) {
    std::string out;
    out.reserve(kMd5HexLength);
    AppendMd5Hex(text, out);
    return out;
}

}  // namespace engine
