#pragma once

#include <string_view>

#include "engine/crypto/bytes.h"
#include "engine/crypto/hex.h"

namespace engine::test_vectors {

inline Bytes FromHex(std::string_view hex) {
    return HexDecode(hex).value();
}

// openssl kdf -keylen 48 -kdfopt digest:SHA1 -kdfopt pass:0123456789abcdef0123456789abcdef
//   -kdfopt hexsalt:0102030405060708 -kdfopt iter:1000 PBKDF2
// Bytes 0-31 serve as the AES key and 32-47 as the IV of the cipher vectors.
inline constexpr std::string_view kPassphrase = "0123456789abcdef0123456789abcdef";
inline constexpr std::string_view kSaltHex = "0102030405060708";
inline constexpr std::string_view kKeyHex =
    "0e4074483c6749a739205ee44332730a15e66f251ce483605716908b82cd3699";
inline constexpr std::string_view kIvHex = "419bc6d029c03a7575b23d407a52af56";

}  // namespace engine::test_vectors
