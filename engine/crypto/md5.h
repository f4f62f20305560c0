#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t kMd5HexLength = 32;

// MD5 of the bytes of `text` as 32 lowercase hexadecimal digits; empty only if OpenSSL fails.
std::string Md5Hex(std::string_view text);
// Appends the 32 digits to `out`, for texts that end in their own digest; false if OpenSSL fails
// (then `out` is unchanged).
bool AppendMd5Hex(std::string_view text, std::string& out);
// Makes the calling thread's kept digest context now rather than at its first digest (see
// FetchAlgorithmsAhead in openssl_algorithms.h).
void KeepMd5Context();

}  // namespace engine
