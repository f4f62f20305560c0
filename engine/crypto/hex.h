#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine {

// Two lowercase hexadecimal digits per byte, in byte order.
std::string HexEncode(ByteView bytes);
void AppendHex(ByteView bytes, std::string& out);
// Accepts either case; an odd length or a non-hex character gives nothing.
std::optional<Bytes> HexDecode(std::string_view text);

}  // namespace engine
