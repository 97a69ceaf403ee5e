#pragma once
// Rgba8: a colour as four bytes in memory order red, green, blue, alpha — the layout of every
// texture and surface pixel and of the vertex colour. Straight (not premultiplied) alpha.
#include <cstdint>

#include "platform/Math.h"

namespace rungle {

struct Rgba8 {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    bool operator==(const Rgba8&) const = default;

    /// From four floats in [0, 1] (the scene's colour values); out-of-range values are clamped.
    static Rgba8 FromFloat(float r, float g, float b, float a = 1.0f) {
        return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
    }
    static Rgba8 FromColor(const Color& c) { return FromFloat(c.r, c.g, c.b, c.a); }
    /// From 0xRRGGBBAA, handy for colour constants: Rgba8::Hex(0x3A7BD5FF).
    static constexpr Rgba8 Hex(uint32_t rrggbbaa) {
        return {uint8_t(rrggbbaa >> 24), uint8_t(rrggbbaa >> 16), uint8_t(rrggbbaa >> 8),
                uint8_t(rrggbbaa)};
    }
    Rgba8 WithAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }

private:
    static uint8_t ToByte(float v) {
        v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return uint8_t(v * 255.0f + 0.5f);
    }
};

}  // namespace rungle
