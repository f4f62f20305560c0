/*
 * Converts bytes to hexadecimal text and back. Encoding grows the target string once and fills it
 * in place; decoding gives up on the whole text at the first bad pair.
 */
#include "engine/crypto/hex.h"

namespace engine {
namespace {
constexpr char kDigits[] = "0123456789abcdef";

int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Outside 0 to 15, so the decoder can spot a bad digit by its sign.
    return -1;
}
}  // namespace

void AppendHex(ByteView bytes, std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + bytes.size() * 2);
    char* p = out.data() + start;
    for (std::uint8_t b : bytes) {
        *p++ = kDigits[b >> 4];
        *p++ = kDigits[b & 0x0f];
    }
}

std::string HexEncode(ByteView bytes) {
    std::string out;
    AppendHex(bytes, out);
    return out;
}

std::optional<Bytes> HexDecode(std::string_view text) {
    if (text.size() % 2 != 0) return std::nullopt;
    Bytes out(text.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int hi = DigitValue(text[2 * i]);
        const int lo = DigitValue(text[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // For "a7", hi is 10 and lo is 7, so 10 << 4 | 7 stores 167.
        out[i] = static_cast<std::uint8_t>(hi << 4 | lo);
    }
    return out;
}

}  // namespace engine
