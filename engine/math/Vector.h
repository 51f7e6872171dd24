/*
 * Small value types for points, colours, rectangles and boxes, with the scalar helpers they share
 * a style with. Operators and helpers return new values; only the compound assignments change
 * their object. Interpolation clamps its share to [0, 1] unless the name says Unclamped. Rect
 * works in terms of Vector2 and Bounds in terms of Vector3, and nothing here keeps shared state.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(const Vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison without a tolerance: results that differ by rounding are unequal, and a
    // vector holding a NaN is not even equal to itself.
    constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root where only an order or a sign matters; compare it with a squared
    // limit, so 3, 4 gives 25 for a length of 5.
    float SqrMagnitude() const { return x * x + y * y; }
    static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    // With z defaulting to 0, two numbers are enough for a point in the z = 0 plane.
    constexpr Vector3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
    // Implicit, so a Vector2 can be passed wherever a Vector3 is expected; the way back is
    // explicit because it drops z.
    constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0) {}
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(const Vector3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
    constexpr explicit operator Vector2() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        // A length of 1e-5 or less gives exactly zero instead of a division by almost nothing, so
        // callers can test the result against Zero(). A NaN length fails the comparison and ends
        // up there too.
        return m > 1e-5f ? *this / m : Zero();
    }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        // The order matters, as swapping the arguments flips the sign: Up cross Forward is (1 * 1
        // - 0 * 0, 0, 0), which is Right. Parallel vectors give zero.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
    // A share outside [0, 1] runs past the ends: from 0 to 10, a share of 1.5 gives 15.
    static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Min(const Vector3& a, const Vector3& b) {
        // Taken per component, so the result may be neither input: (1, 5, 0) and (3, 2, 0) give
        // (1, 2, 0).
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static Vector3 Max(const Vector3& a, const Vector3& b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    constexpr bool operator==(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }
};

struct Vector2Int {
    int x = 0, y = 0;
    constexpr bool operator==(const Vector2Int& o) const = default;
};

/// An RGBA colour with float channels in [0, 1].
struct Color {
    // A default colour is opaque black, unlike Clear(), whose alpha is 0.
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}
    constexpr bool operator==(const Color& o) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(const Color& a, const Color& b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
};

/// An axis-aligned rectangle: position is the minimum corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : x(x), y(y), width(w), height(h) {}
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr bool Contains(const Vector2& p) const {
        // The minimum edges belong to the rectangle and the maximum edges do not, so a point on
        // the border of two adjoining rectangles is in one of them. A width or height of 0
        // contains nothing.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect& o) const = default;
};

/// An axis-aligned box given by its minimum and maximum corners.
struct Bounds {
    // Both corners default to the origin, so a default box is a point there, not an empty box;
    // growing one from it would take in the origin.
    Vector3 min, max;
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
};

namespace Mathf {
inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float v) {
    // Equal ends would divide by zero and give 0 instead. Descending ranges work as well: from 10
    // to 0, the value 2.5 gives -7.5 / -10 = 0.75.
    return a != b ? Clamp01((v - a) / (b - a)) : 0.0f;
}
inline bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude, about 0.001 at 1000. The tiny fixed
    // floor lets two zeros pass the strict comparison, but 1e-10 still differs from 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target once it is within reach prevents overshooting and makes the end value
    // exact: with a step of 3 toward 10, 2 becomes 5 and 9 becomes 10.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace Mathf

}  // namespace Engine
