#pragma once

namespace engine {

// A linear RGBA colour, each channel 0..1; white unless set.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // From 0..255 channels, as designers write them (100 gives 100/255 exactly in single precision).
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {ByteToUnit(r), ByteToUnit(g), ByteToUnit(b), ByteToUnit(a)};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;

    static constexpr float ByteToUnit(int v) {
        v = v < 0 ? 0 : (v > 255 ? 255 : v);
        return static_cast<float>(v) / 255.0f;
    }
};

}  // namespace engine
