#include "engine/crypto/openssl_algorithms.h"

#include <openssl/crypto.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/crypto/aes256_cbc.h"
#include "engine/crypto/md5.h"
#include "engine/log.h"

namespace engine {
namespace {
template <typename T>
T* LoggedIfMissing(T* algorithm, const char* name) {
    if (!algorithm) LogError(std::string("crypto: OpenSSL has no ") + name + " in its default provider");
    return algorithm;
}

// The thread of FetchAlgorithmsAhead, joined on the exiting thread by whichever of two handlers
// runs first: the library's exit handler, which the thread's first fetch registers and which calls
// the handlers given to OPENSSL_atexit before it tears anything down, and the process's own,
// registered before the thread starts (for a library set up earlier, whose handler runs after).
// Never destroyed, as either may run after the static destructors. A process that ends early
// stops the thread after the fetch under way.
struct AheadThread {
    std::thread thread;
    std::atomic<bool> ending{false};
};

AheadThread& Ahead() {
    static AheadThread& ahead = *new AheadThread;
    return ahead;
}

void JoinAhead() {
    AheadThread& ahead = Ahead();
    ahead.ending.store(true, std::memory_order_relaxed);
    if (ahead.thread.joinable()) ahead.thread.join();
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

void FetchAlgorithmsAhead() {
    static bool started = false;
    if (started) return;
    started = true;
    KeepMd5Context();
    KeepAes256CbcContexts();
    AheadThread& ahead = Ahead();
    if (std::atexit(JoinAhead) != 0 || !OPENSSL_atexit(JoinAhead)) return;  // the first use fetches
    // In the order the store first uses them: a read hashes its key, then decrypts.
    ahead.thread = std::thread([&ending = ahead.ending] {
        Md5Algorithm();
        if (!ending.load(std::memory_order_relaxed)) Aes256CbcAlgorithm();
    });
}

}  // namespace engine
