#include "engine/http/shared_openssl_config.h"

#include <dlfcn.h>
#include <openssl/conf.h>
#include <openssl/crypto.h>
#include <openssl/opensslv.h>

#include <cstdint>
#include <mutex>
#include <string>

namespace engine {
namespace {

// The shared library's own functions (the executable's copy has the same names).
using InitCrypto = int (*)(std::uint64_t, const OPENSSL_INIT_SETTINGS*);
using LoadConfigFile = int (*)(OSSL_LIB_CTX*, const char*, const char*, unsigned long);
using GlobalContext = OSSL_LIB_CTX* (*)();

enum class Config { kUntouched, kHeldBack, kSettled };

struct Shared {
    std::mutex mutex;
    Config config = Config::kUntouched;
    void* library = nullptr;  // while held back
};

Shared& State() {
    static Shared& shared = *new Shared;  // used from threads that may outlive static destructors
    return shared;
}

const std::string& LibraryName() {
    static const std::string name = "libcrypto.so." + std::to_string(OPENSSL_VERSION_MAJOR);
    return name;
}

}  // namespace

bool HoldBackSharedOpenSslConfig() {
    Shared& s = State();
    std::lock_guard lock(s.mutex);
    if (s.config != Config::kUntouched) return false;
    s.config = Config::kSettled;  // unless held back below
    if (void* loaded = dlopen(LibraryName().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
        dlclose(loaded);  // in use already: leave it as it is
        return false;
    }
    void* library = dlopen(LibraryName().c_str(), RTLD_NOW | RTLD_LOCAL);  // kept for the process
    if (!library) return false;
    auto init = reinterpret_cast<InitCrypto>(dlsym(library, "OPENSSL_init_crypto"));
    if (!init || !dlsym(library, "CONF_modules_load_file_ex") || !dlsym(library, "OSSL_LIB_CTX_get0_global_default"))
        return false;  // untouched: its first user sets it up, configuration and all
    if (!init(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr)) return false;  // it would fail its users anyway
    s.library = library;
    s.config = Config::kHeldBack;
    return true;
}

void ReadHeldBackSharedOpenSslConfig() {
    Shared& s = State();
    std::lock_guard lock(s.mutex);
    const bool heldBack = s.config == Config::kHeldBack;
    s.config = Config::kSettled;
    if (!heldBack) return;
    // What the library's own first set-up reads: the default file (OPENSSL_CONF or the built-in
    // path), its default section, into the default context, a missing file and failing modules
    // ignored.
    auto load = reinterpret_cast<LoadConfigFile>(dlsym(s.library, "CONF_modules_load_file_ex"));
    auto global = reinterpret_cast<GlobalContext>(dlsym(s.library, "OSSL_LIB_CTX_get0_global_default"));
    load(global(), nullptr, nullptr,
         CONF_MFLAGS_DEFAULT_SECTION | CONF_MFLAGS_IGNORE_MISSING_FILE | CONF_MFLAGS_IGNORE_RETURN_CODES);
    s.library = nullptr;
}

}  // namespace engine
