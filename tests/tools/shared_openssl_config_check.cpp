// The shared libcrypto's configuration held back and read later (engine/http/shared_openssl_config.h),
// in a process of its own that has not loaded that library: every test executable links it, and
// a library loaded already is left as it is. The configuration it writes (to the file given) shows
// whether it was read: its system-wide TLS settings leave a new TLS context two cipher suites.
#include <dlfcn.h>
#include <openssl/ssl.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/http/shared_openssl_config.h"

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
    std::printf("%s: %s\n", ok ? "ok" : "FAILED", what.c_str());
    if (!ok) ++failures;
}

void* Open(const char* name, int flags) {
    return dlopen((std::string(name) + ".so." + std::to_string(OPENSSL_VERSION_MAJOR)).c_str(), flags);
}

// The cipher suites of a new TLS context made by the shared libssl, or -1.
int CipherSuites(void* ssl, void* crypto) {
    using Method = const SSL_METHOD* (*)();
    using New = SSL_CTX* (*)(const SSL_METHOD*);
    using Ciphers = STACK_OF(SSL_CIPHER) * (*)(const SSL_CTX*);
    using Free = void (*)(SSL_CTX*);
    using Count = int (*)(const OPENSSL_STACK*);
    auto method = reinterpret_cast<Method>(dlsym(ssl, "TLS_method"));
    auto make = reinterpret_cast<New>(dlsym(ssl, "SSL_CTX_new"));
    auto ciphers = reinterpret_cast<Ciphers>(dlsym(ssl, "SSL_CTX_get_ciphers"));
    auto release = reinterpret_cast<Free>(dlsym(ssl, "SSL_CTX_free"));
    auto count = reinterpret_cast<Count>(dlsym(crypto, "OPENSSL_sk_num"));
    if (!method || !make || !ciphers || !release || !count) return -1;
    SSL_CTX* ctx = make(method());
    if (!ctx) return -1;
    const int n = count(reinterpret_cast<const OPENSSL_STACK*>(ciphers(ctx)));
    release(ctx);
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: shared_openssl_config_check CONFIG-FILE-TO-WRITE\n", stderr);
        return 2;
    }
    {
        std::ofstream out(argv[1]);
        out << "openssl_conf = init\n[init]\nssl_conf = ssl\n[ssl]\nsystem_default = tls\n"
               "[tls]\nCipherString = ECDHE-RSA-AES128-GCM-SHA256\nCiphersuites = TLS_AES_128_GCM_SHA256\n";
    }
    setenv("OPENSSL_CONF", argv[1], 1);

    Check(engine::HoldBackSharedOpenSslConfig(), "the configuration is held back");
    Check(!engine::HoldBackSharedOpenSslConfig(), "and only once");
    void* crypto = Open("libcrypto", RTLD_NOW | RTLD_NOLOAD);
    void* ssl = Open("libssl", RTLD_NOW | RTLD_LOCAL);
    Check(crypto && ssl, "the shared libraries are loaded");
    if (!crypto || !ssl) return 1;
    // libssl's own set-up (a TLS context's) reads nothing while it is held back.
    const int unread = CipherSuites(ssl, crypto);
    Check(unread > 2, "held back: the library's defaults (" + std::to_string(unread) + " suites)");
    engine::ReadHeldBackSharedOpenSslConfig();
    Check(CipherSuites(ssl, crypto) == 2, "read: the configured suites");
    engine::ReadHeldBackSharedOpenSslConfig();  // nothing more to read
    Check(CipherSuites(ssl, crypto) == 2, "a second reading changes nothing");
    Check(!engine::HoldBackSharedOpenSslConfig(), "nothing is held back after a reading");
    return failures == 0 ? 0 : 1;
}
