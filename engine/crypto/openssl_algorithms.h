#pragma once

#include <openssl/evp.h>

namespace engine {

// Algorithm descriptors fetched from the default provider once per process and kept for its life;
// fetching is far slower than using one. Null only when the provider lacks the algorithm.
const EVP_MD* Md5Algorithm();
const EVP_MD* Sha1Algorithm();
const EVP_CIPHER* Aes256CbcAlgorithm();

// Fetches MD5 and AES-256-CBC (the store's) on a thread of its own, so that the first use finds
// them ready: the first fetch sets the library up (the system's OpenSSL configuration, the default
// provider, each kind's method table), about 3 ms of a short command's start. A use that comes
// first waits for the same fetch; the result is the same either way. A process that ends meanwhile
// waits for the thread before the library's clean-up.
// Also makes the calling thread's kept MD5 and AES contexts now: the C++ runtime registers a
// thread-local's destructor under the dynamic loader's lock, which a library loading on another
// thread (the web module) holds for milliseconds, and the first digest would wait for it.
// Main thread; later calls do nothing.
void FetchAlgorithmsAhead();

}  // namespace engine
