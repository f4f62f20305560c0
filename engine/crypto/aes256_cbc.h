#pragma once

#include <cstddef>
#include <optional>

#include "engine/crypto/bytes.h"

namespace engine {

inline constexpr std::size_t kAes256KeySize = 32;
inline constexpr std::size_t kAesBlockSize = 16;

// AES-256 in CBC mode with PKCS#7 padding with the given key (32 bytes) and IV (16 bytes); each
// call is independent of the ones before (a kept context only spares expanding the same key
// again). Nothing for a key or IV of the wrong size.
std::optional<Bytes> Aes256CbcEncrypt(ByteView key, ByteView iv, ByteView plainText);
// The same into `out` (replacing what it held, keeping its buffer), for callers that encrypt
// often; false where Aes256CbcEncrypt gives nothing.
bool Aes256CbcEncryptInto(ByteView key, ByteView iv, ByteView plainText, Bytes& out);
// Nothing also for a cipher text that is empty, not whole blocks, or whose padding is not valid.
std::optional<Bytes> Aes256CbcDecrypt(ByteView key, ByteView iv, ByteView cipherText);
// The same into `out` (replacing what it held, keeping its buffer), for callers that decrypt
// often; false where Aes256CbcDecrypt gives nothing.
bool Aes256CbcDecryptInto(ByteView key, ByteView iv, ByteView cipherText, Bytes& out);
// Makes the calling thread's kept contexts now rather than at its first call (see
// FetchAlgorithmsAhead in openssl_algorithms.h).
void KeepAes256CbcContexts();

}  // namespace engine
