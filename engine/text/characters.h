#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Texts are UTF-8: a character (code point) starts at every byte that is not a continuation byte.
constexpr bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// The length of a text in characters, as the player sees it, rather than in bytes.
constexpr std::size_t CharacterCount(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += StartsCharacter(c);
    return count;
}

}  // namespace engine
