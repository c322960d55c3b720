// 2D vector of the platform layer.
#pragma once

#include <cmath>

// Holds a mutable pair of floats whose operators return new vectors, while the compound
// assignments, Normalize and Rotate change the object itself; those last two return this so that
// calls can be chained. Normalize leaves a zero vector as it is, and the two-vector Angle gives 0
// when either length is zero, so neither divides by zero. That Angle is unsigned, from 0 to pi,
// and clamps the cosine because rounding could push it just past 1, where acos gives NaN. Rotate
// keeps the new x aside until y is computed from the old one: (1, 0) turned by pi/2 becomes about
// (0, 1).
struct hgeVector {
    float x = 0, y = 0;

    constexpr hgeVector() = default;
    constexpr hgeVector(float x_, float y_) : x(x_), y(y_) {}

    constexpr hgeVector operator-() const { return {-x, -y}; }
    constexpr hgeVector operator-(const hgeVector& v) const { return {x - v.x, y - v.y}; }
    constexpr hgeVector operator+(const hgeVector& v) const { return {x + v.x, y + v.y}; }
    constexpr hgeVector& operator+=(const hgeVector& v) { x += v.x; y += v.y; return *this; }
    constexpr hgeVector& operator-=(const hgeVector& v) { x -= v.x; y -= v.y; return *this; }
    constexpr bool operator==(const hgeVector& v) const { return x == v.x && y == v.y; }
    constexpr bool operator!=(const hgeVector& v) const { return !(*this == v); }
    constexpr hgeVector operator/(float s) const { return {x / s, y / s}; }
    constexpr hgeVector operator*(float s) const { return {x * s, y * s}; }
    constexpr hgeVector& operator*=(float s) { x *= s; y *= s; return *this; }

    constexpr float Dot(const hgeVector& v) const { return x * v.x + y * v.y; }
    float Length() const { return std::sqrt(Dot(*this)); }
    // Angle of the vector from the x axis, or the angle to another vector.
    float Angle() const { return std::atan2(y, x); }
    float Angle(const hgeVector& v) const {
        const float l = Length() * v.Length();
        if (l == 0.0f) return 0.0f;
        float c = Dot(v) / l;
        c = c > 1.0f ? 1.0f : (c < -1.0f ? -1.0f : c);
        return std::acos(c);
    }
    hgeVector* Normalize() {
        const float l = Length();
        if (l != 0.0f) { x /= l; y /= l; }
        return this;
    }
    hgeVector* Rotate(float a) {
        const float c = std::cos(a), s = std::sin(a);
        const float nx = x * c - y * s;
        y = x * s + y * c;
        x = nx;
        return this;
    }
};

inline constexpr hgeVector operator*(float s, const hgeVector& v) { return v * s; }
