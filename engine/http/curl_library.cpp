/*
 * Loads libcurl at run time and hands out a table of its function pointers. The first call of Curl
 * runs Load, which opens the library, has Bind look up the entries and then initialises libcurl
 * globally. The outcome, table or null, sits in a function-local static, so later calls only read
 * it and a failed load is not tried again.
 */
#include "engine/http/curl_library.h"

#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "engine/http/shared_openssl_config.h"
#include "engine/log.h"

namespace engine {
namespace {

// Fills every entry; false, with the missing name, when one is not there.
bool Bind(void* handle, CurlLibrary& c, std::string& missing) {
    bool ok = true;
    auto bind = [&](auto& entry, const char* name) {
        // The cast takes its type from the entry, which curl.h declares, so a wrong name string
        // would still compile and bind the wrong function.
        entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(handle, name));
        if (!entry && ok) {
            ok = false;
            missing = name;
        }
    };
    bind(c.easy_init, "curl_easy_init");
    bind(c.easy_setopt, "curl_easy_setopt");
    bind(c.easy_getinfo, "curl_easy_getinfo");
    bind(c.easy_cleanup, "curl_easy_cleanup");
    bind(c.easy_strerror, "curl_easy_strerror");
    bind(c.multi_init, "curl_multi_init");
    bind(c.multi_add_handle, "curl_multi_add_handle");
    bind(c.multi_remove_handle, "curl_multi_remove_handle");
    bind(c.multi_perform, "curl_multi_perform");
    bind(c.multi_info_read, "curl_multi_info_read");
    bind(c.multi_poll, "curl_multi_poll");
    bind(c.multi_wakeup, "curl_multi_wakeup");
    bind(c.multi_cleanup, "curl_multi_cleanup");
    bind(c.url, "curl_url");
    bind(c.url_set, "curl_url_set");
    bind(c.url_get, "curl_url_get");
    bind(c.url_cleanup, "curl_url_cleanup");
    bind(c.free, "curl_free");
    return ok;
}

const CurlLibrary* Load() {
    static CurlLibrary library;
    ReadHeldBackSharedOpenSslConfig();  // libcurl's TLS is set up by the system's configuration
    // Kept open for the life of the process, as a linked library would be.
    void* handle = dlopen(QUARNIX_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        LogError(std::string("HTTP: libcurl cannot be loaded (") + (reason ? reason : QUARNIX_CURL_LIBRARY) +
                 "); every request will fail");
        return nullptr;
    }
    using GlobalInit = decltype(&curl_global_init);
    auto globalInit = reinterpret_cast<GlobalInit>(dlsym(handle, "curl_global_init"));
    // Set before the test below: without curl_global_init, Bind is skipped and this name is the
    // one logged.
    std::string missing = globalInit ? "" : "curl_global_init";
    if (!globalInit || !Bind(handle, library, missing)) {
        LogError("HTTP: libcurl has no " + missing + "; every request will fail");
        return nullptr;
    }
    // Only reached with a full table; libcurl needs this once, before its other functions are
    // used.
    globalInit(CURL_GLOBAL_DEFAULT);
    return &library;
}

}  // namespace

const CurlLibrary* Curl() {
    // C++ runs this initialiser once, and threads arriving meanwhile wait for it.
    static const CurlLibrary* const library = Load();
    return library;
}

}  // namespace engine
