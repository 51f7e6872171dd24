#pragma once

#include <chrono>
#include <initializer_list>
#include <span>

/// Float, integer and time-span helpers.
class Mathp {
public:
    using TimeSpan = std::chrono::system_clock::duration;

    static constexpr int MINUTES_TO_SECONDS = 60;
    static constexpr int HOURS_TO_SECONDS = 3600;
    static constexpr int DAYS_TO_SECONDS = 86400;
    static constexpr float SQRT_2 = 1.4142135f;

    /// The angle brought into [-180, 180): the remainder of (angle + 540) by 360, minus 180.
    static float WrapAngle180(float angle);
    /// min below min, max above max, else the value.
    static double Clamp(double value, double min, double max);
    /// The value clamped to [0, 1].
    static double Clamp01(double value);

    /// Two bonus multipliers combined with 1 as the neutral value: b when a is 1, a when b is 1, else
    /// a + b (1.5 and 2 give 3.5).
    static float SumMultipliers(float a, float b);
    static float SumMultipliers(float a, float b, float c);
    /// Every multiplier folded in order into 1; 1 for none.
    static float SumMultipliers(std::span<const float> collection);
    static float SumMultipliers(std::initializer_list<float> collection) {
        return SumMultipliers(std::span<const float>(collection.begin(), collection.size()));
    }

    /// CeilToMultipleOf5 of the value rounded up to an integer; values beyond the int range count as
    /// its nearest end, NaN as 0.
    static int CeilToMultipleOf5(float value);
    /// 0 for 0; 5 for any other value below 5 (negative ones included); else the next multiple of 5
    /// at or above it. A result beyond the int range is an ArgumentOutOfRangeException.
    static int CeilToMultipleOf5(int value);
    /// 0 for 0; `multiple` for any other n below it; else the next multiple at or above n.
    /// A result beyond the int range, or a multiple of 0 for a positive n, is an
    /// ArgumentOutOfRangeException.
    static int CeilToNearestMultiple(int n, int multiple);
    /// 0 for n below `multiple`; else n minus its remainder by `multiple`. A multiple of 0 for n of 0
    /// or more is an ArgumentOutOfRangeException.
    static int FloorToNearestMultiple(int n, int multiple);
    /// 0 for 0; `multiple` for any other n below it; else the nearest multiple, halves going up.
    /// A result beyond the int range, or a multiple of 0 for a positive n, is an
    /// ArgumentOutOfRangeException.
    static int ToNearestMultiple(int n, int multiple);

    /// The smaller span; b on ties.
    static TimeSpan Min(TimeSpan a, TimeSpan b) { return a < b ? a : b; }
    /// The larger span; b on ties.
    static TimeSpan Max(TimeSpan a, TimeSpan b) { return a > b ? a : b; }
    /// The span without its sign.
    static TimeSpan Abs(TimeSpan a) { return a < TimeSpan::zero() ? -a : a; }

    /// value AND (value - 1) is 0; true for 0 as well.
    static bool IsPowerOfTwo(int value);
    /// Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
    static double InverseLerp(double a, double b, double value);
    /// Where value lies between a and b, unclamped; 0 when a equals b.
    static float InverseLerpUnclamped(float a, float b, float value);
    /// The first `digits` decimal digits of |num| (12345, 2 → 12), never more than |num|; 0 for 0.
    static int GetFirstDigits(int num, int digits);
};
