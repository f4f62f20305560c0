#pragma once

namespace engine {

// The system's shared libcrypto, the one libssl and libcurl bring (the executable's own store
// crypto is another copy). A library that only needs libssl to be there (the web module's HTTP
// library sets libssl up when it loads and never uses TLS) would make it read the system's
// OpenSSL configuration at that load, about 1.5 ms of a short run's start. Loaded through
// HoldBackSharedOpenSslConfig first, its configuration is read by ReadHeldBackSharedOpenSslConfig
// instead, later and off that path: the same file and section, read the way the library reads it
// itself. Whatever will use TLS with it (libcurl, see curl_library.cpp) reads it first, so no
// connection is ever made without it.

// Loads the shared libcrypto with its configuration held back. False, holding nothing back, when
// it is loaded already (its configuration may be in use), cannot be loaded, or after a reading.
bool HoldBackSharedOpenSslConfig();

// Reads the configuration held back, once, and holds nothing back from then on. A call while
// another thread reads waits for it; without anything held back it does nothing. Thread-safe.
void ReadHeldBackSharedOpenSslConfig();

}  // namespace engine
