#pragma once

#include <cmath>

#include "engine/math/Vector.h"

namespace Engine {

struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    /// Rotation by Euler angles in degrees, applied z, then x, then y.
    static Quaternion Euler(float ex, float ey, float ez) {
        float cx = std::cos(ex * Mathf::Deg2Rad / 2), sx = std::sin(ex * Mathf::Deg2Rad / 2);
        float cy = std::cos(ey * Mathf::Deg2Rad / 2), sy = std::sin(ey * Mathf::Deg2Rad / 2);
        float cz = std::cos(ez * Mathf::Deg2Rad / 2), sz = std::sin(ez * Mathf::Deg2Rad / 2);
        Quaternion qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
        return qy * qx * qz;
    }
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }

    /// Euler angles in degrees, each in [0, 360).
    Vector3 EulerAngles() const {
        float sinx = 2 * (w * x - y * z);
        float ex = std::fabs(sinx) >= 1 ? std::copysign(90.0f, sinx) : std::asin(sinx) * Mathf::Rad2Deg;
        float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) * Mathf::Rad2Deg;
        float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) * Mathf::Rad2Deg;
        auto wrap = [](float a) {
            a = std::fmod(a, 360.0f);
            return a < 0 ? a + 360.0f : a;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    constexpr bool operator==(const Quaternion& o) const = default;

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// The same rotation, as a unit quaternion; the identity for a zero or non-finite one.
    Quaternion Normalized() const {
        float m = std::sqrt(Dot(*this, *this));
        if (!(m > 1e-12f) || !std::isfinite(m))
            return Identity();
        return {x / m, y / m, z / m, w / m};
    }
    /// Whether the two stand for the same rotation: q and -q do, so the sign of the dot product does
    /// not count.
    static bool SameRotation(const Quaternion& a, const Quaternion& b) {
        return std::fabs(Dot(a, b)) > 0.999999f;
    }
    /// Normalised linear interpolation from `a` toward `b`, the short way round (from `b` or `-b`,
    /// whichever is nearer `a`), so it never passes through a zero quaternion. `t` is clamped to
    /// [0, 1]; a non-number counts as 0.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
        t = t > 0 ? (t < 1 ? t : 1) : 0;
        const float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
        return Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                          a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t}
            .Normalized();
    }
    /// The rotation that turns the forward axis (z) to `forward`, with its up axis toward `up`; the
    /// identity for a zero direction.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up()) {
        Vector3 f = forward.Normalized();
        if (f == Vector3::Zero())
            return Identity();
        Vector3 r = Vector3::Cross(up, f).Normalized();
        if (r == Vector3::Zero())
            r = Vector3::Cross(Vector3::Right(), f).Normalized();
        Vector3 u = Vector3::Cross(f, r);
        // The rotation matrix has the columns r, u, f.
        float trace = r.x + u.y + f.z;
        Quaternion q;
        if (trace > 0) {
            float s = std::sqrt(trace + 1) * 2;
            q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, s / 4};
        } else if (r.x > u.y && r.x > f.z) {
            float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
            q = {s / 4, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
        } else if (u.y > f.z) {
            float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
            q = {(u.x + r.y) / s, s / 4, (f.y + u.z) / s, (f.x - r.z) / s};
        } else {
            float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
            q = {(f.x + r.z) / s, (f.y + u.z) / s, s / 4, (r.y - u.x) / s};
        }
        return q.Normalized();
    }
};

/// A 4x4 affine transform matrix, column vectors, row-major storage m[row][col].
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
        Matrix4x4 out;
        Vector3 cx = r * Vector3(s.x, 0, 0), cy = r * Vector3(0, s.y, 0), cz = r * Vector3(0, 0, s.z);
        out.m[0][0] = cx.x;
        out.m[1][0] = cx.y;
        out.m[2][0] = cx.z;
        out.m[0][1] = cy.x;
        out.m[1][1] = cy.y;
        out.m[2][1] = cy.z;
        out.m[0][2] = cz.x;
        out.m[1][2] = cz.y;
        out.m[2][2] = cz.z;
        out.m[0][3] = t.x;
        out.m[1][3] = t.y;
        out.m[2][3] = t.z;
        return out;
    }
    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += m[i][k] * o.m[k][j];
                r.m[i][j] = sum;
            }
        return r;
    }
    Vector3 MultiplyPoint(const Vector3& p) const {
        return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
                m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
                m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
    }
    Vector3 MultiplyVector(const Vector3& v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    /// Inverse of an affine matrix (rotation, scale and translation).
    Matrix4x4 InverseAffine() const {
        float a = m[0][0], b = m[0][1], c = m[0][2], d = m[1][0], e = m[1][1], f = m[1][2], g = m[2][0],
              h = m[2][1], i = m[2][2];
        float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
        Matrix4x4 r;
        if (std::fabs(det) < 1e-12f)
            return r;
        float inv = 1.0f / det;
        r.m[0][0] = (e * i - f * h) * inv;
        r.m[0][1] = (c * h - b * i) * inv;
        r.m[0][2] = (b * f - c * e) * inv;
        r.m[1][0] = (f * g - d * i) * inv;
        r.m[1][1] = (a * i - c * g) * inv;
        r.m[1][2] = (c * d - a * f) * inv;
        r.m[2][0] = (d * h - e * g) * inv;
        r.m[2][1] = (b * g - a * h) * inv;
        r.m[2][2] = (a * e - b * d) * inv;
        Vector3 t{m[0][3], m[1][3], m[2][3]};
        Vector3 it = r.MultiplyVector(t);
        r.m[0][3] = -it.x;
        r.m[1][3] = -it.y;
        r.m[2][3] = -it.z;
        return r;
    }
};

}  // namespace Engine
