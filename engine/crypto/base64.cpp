/*
 * Turns bytes into Base64 text through OpenSSL's block encoder, and turns text back into bytes
 * with its own strict decoder. The value-returning functions only wrap the Into ones, which do the
 * work in the caller's buffer. Decoding looks each character up in a table built at compile time
 * and stops at the first group that breaks a rule.
 */
#include "engine/crypto/base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {
namespace {
constexpr std::int8_t kInvalid = -1;

// Indexed by character code: 'A' gives 0, '/' gives 63, and whatever is outside the alphabet, '='
// included, gives kInvalid.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(kInvalid);
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return table;
}
constexpr auto kDecodeTable = MakeDecodeTable();

// The cast matters where char is signed: a byte above 127 would otherwise index before the table.
int Sextet(char c) {
    return kDecodeTable[static_cast<unsigned char>(c)];
}
}  // namespace

std::string Base64Encode(ByteView bytes) {
    std::string out;
    Base64EncodeInto(bytes, out);
    return out;
}

void Base64EncodeInto(ByteView bytes, std::string& out) {
    // EVP_EncodeBlock takes an int length; whole groups of 3 bytes per call keep the output joinable.
    constexpr std::size_t kChunk = 3 * (1u << 20);
    // Four bytes need (4 + 2) / 3 * 4 + 1 = 9 places; the final resize drops the terminator and
    // leaves 8.
    out.resize((bytes.size() + 2) / 3 * 4 + 1);  // room for the terminator OpenSSL writes
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < bytes.size(); offset += kChunk) {
        const std::size_t n = std::min(kChunk, bytes.size() - offset);
        written +=
            static_cast<std::size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + written),
                                                     bytes.data() + offset, static_cast<int>(n)));
    }
    out.resize(written);
}

// OpenSSL's block decoder skips blanks, accepts "=" inside the text and does not report the padding,
// so decoding is done here, where every rule can be checked.
std::optional<Bytes> Base64Decode(std::string_view text) {
    Bytes out;
    if (!Base64DecodeInto(text, out)) return std::nullopt;
    return out;
}

bool Base64DecodeInto(std::string_view text, Bytes& out) {
    out.clear();
    if (text.size() % 4 != 0) return false;
    std::size_t padding = 0;
    // A non-empty text has at least 4 characters here, so size() - 2 is in range.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const int a = Sextet(text[i]);
        const int b = Sextet(text[i + 1]);
        const int c = last && padding == 2 ? 0 : Sextet(text[i + 2]);
        const int d = last && padding >= 1 ? 0 : Sextet(text[i + 3]);
        // kInvalid has its sign bit set, so one bad character makes the whole OR negative. This
        // also refuses '=' anywhere but in the padding places counted above.
        if ((a | b | c | d) < 0) return false;
        const std::uint32_t group = static_cast<std::uint32_t>(a << 18 | b << 12 | c << 6 | d);
        out.push_back(static_cast<std::uint8_t>(group >> 16));
        if (last && padding == 2) {
            // "TQ==" gives 19 << 18 | 16 << 12 = 0x4D0000, the single byte 0x4D. "TR==" would
            // leave 0x1000 in the unused bits and is refused, so two texts cannot decode to the
            // same byte.
            if (group & 0xffff) return false;
            break;
        }
        out.push_back(static_cast<std::uint8_t>(group >> 8));
        if (last && padding == 1) {
            if (group & 0xff) return false;
            break;
        }
        out.push_back(static_cast<std::uint8_t>(group));
    }
    return true;
}

}  // namespace engine
