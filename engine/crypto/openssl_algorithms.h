#pragma once

#include <openssl/evp.h>

namespace engine {

// Algorithm descriptors fetched from the default provider once per process and kept for its life;
// fetching is far slower than using one. Null only when the provider lacks the algorithm.
const EVP_MD* Md5Algorithm();
const EVP_MD* Sha1Algorithm();
const EVP_CIPHER* Aes256CbcAlgorithm();

}  // namespace engine
