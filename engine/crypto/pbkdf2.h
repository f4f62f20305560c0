#pragma once

#include <cstddef>
#include <optional>

#include "engine/crypto/bytes.h"

namespace engine {

// PBKDF2 with HMAC-SHA1: `length` bytes of one derivation's output stream. Nothing for a zero
// length or iteration count, or sizes beyond an int.
std::optional<Bytes> Pbkdf2HmacSha1(ByteView passphrase, ByteView salt, int iterations, std::size_t length);

}  // namespace engine
