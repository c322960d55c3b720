// Floating-point ARGB colour of the platform layer; components nominally 0..1.
#pragma once

#include "platform/hge/hge_types.h"

// Does componentwise colour arithmetic in floats and converts to and from packed 0xAARRGGBB words.
// Results may leave 0..1 between steps, since no operator clamps; a caller that needs each
// component to stay within its own byte calls Clamp before GetHWColor. Equality is exact, so
// values reached by different arithmetic may compare unequal.
struct hgeColorRGB {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr hgeColorRGB() = default;
    constexpr hgeColorRGB(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit hgeColorRGB(DWORD col) { SetHWColor(col); }

    constexpr hgeColorRGB operator-(const hgeColorRGB& c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr hgeColorRGB operator+(const hgeColorRGB& c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr hgeColorRGB operator*(const hgeColorRGB& c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr hgeColorRGB operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr hgeColorRGB operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    constexpr hgeColorRGB& operator+=(const hgeColorRGB& c) { r += c.r; g += c.g; b += c.b; a += c.a; return *this; }
    constexpr hgeColorRGB& operator-=(const hgeColorRGB& c) { r -= c.r; g -= c.g; b -= c.b; a -= c.a; return *this; }
    constexpr hgeColorRGB& operator*=(const hgeColorRGB& c) { r *= c.r; g *= c.g; b *= c.b; a *= c.a; return *this; }
    constexpr hgeColorRGB& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
    constexpr bool operator==(const hgeColorRGB& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
    constexpr bool operator!=(const hgeColorRGB& c) const { return !(*this == c); }

    constexpr void Clamp() {
        // A NaN fails both comparisons and so stays NaN.
        r = r < 0 ? 0 : (r > 1 ? 1 : r);
        g = g < 0 ? 0 : (g > 1 ? 1 : g);
        b = b < 0 ? 0 : (b > 1 ? 1 : b);
        a = a < 0 ? 0 : (a > 1 ? 1 : a);
    }
    void SetHWColor(DWORD col) {
        a = static_cast<float>(col >> 24) / 255.0f;
        r = static_cast<float>((col >> 16) & 0xFF) / 255.0f;
        g = static_cast<float>((col >> 8) & 0xFF) / 255.0f;
        b = static_cast<float>(col & 0xFF) / 255.0f;
    }
    // Each component times 255, truncated; out-of-range components are not clamped (they spill
    // into the neighbouring byte, through a signed step so that a negative one is defined).
    DWORD GetHWColor() const {
        // Red 2.0 gives 510 = 0x1FE, which shifted is 0x01FE0000: red becomes 0xFE and alpha rises
        // by one. The sum wraps at 32 bits.
        return (Byte(a) << 24) + (Byte(r) << 16) + (Byte(g) << 8) + Byte(b);
    }

private:
    static DWORD Byte(float c) {
        const float v = c * 255.0f;
        // Converting a float outside int's range is undefined, hence the bounds; written as a
        // negated test, it also sends NaN to 0. Within them, 0.5 gives 127.5, truncated to 127.
        if (!(v > -2147483520.0f && v < 2147483520.0f)) return 0;
        return static_cast<DWORD>(static_cast<int>(v));
    }
};

inline constexpr hgeColorRGB operator*(float s, const hgeColorRGB& c) { return c * s; }
