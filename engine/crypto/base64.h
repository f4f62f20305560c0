#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine {

// Standard alphabet with "=" padding, no line breaks.
std::string Base64Encode(ByteView bytes);
// The same into `out` (replacing what it held, keeping its buffer).
void Base64EncodeInto(ByteView bytes, std::string& out);
// Strict: the length is a multiple of 4, only the standard alphabet, "=" only as the last one or
// two characters, unused bits zero, no blanks or line breaks. Anything else gives nothing.
std::optional<Bytes> Base64Decode(std::string_view text);
// The same into `out` (replacing what it held, keeping its buffer); false, with `out` in an
// unspecified state, for a text Base64Decode refuses.
bool Base64DecodeInto(std::string_view text, Bytes& out);

}  // namespace engine
