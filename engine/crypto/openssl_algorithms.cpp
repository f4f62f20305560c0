#include "engine/crypto/openssl_algorithms.h"

#include <string>

#include "engine/log.h"

namespace engine {
namespace {
template <typename T>
T* LoggedIfMissing(T* algorithm, const char* name) {
    if (!algorithm) LogError(std::string("crypto: OpenSSL has no ") + name + " in its default provider");
    return algorithm;
}
}  // namespace

const EVP_MD* Md5Algorithm() {
    static EVP_MD* const md = LoggedIfMissing(EVP_MD_fetch(nullptr, "MD5", nullptr), "MD5");
    return md;
}

const EVP_MD* Sha1Algorithm() {
    static EVP_MD* const md = LoggedIfMissing(EVP_MD_fetch(nullptr, "SHA1", nullptr), "SHA1");
    return md;
}

const EVP_CIPHER* Aes256CbcAlgorithm() {
    static EVP_CIPHER* const cipher =
        LoggedIfMissing(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr), "AES-256-CBC");
    return cipher;
}

}  // namespace engine
