#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "foundation/json/JsonConverter.h"

namespace Quorvane::Serialization::Json::Converters {

/// Wall-clock times (UTC) as round-trip ISO 8601 strings: "2024-03-01T08:30:00Z", with up to seven
/// fraction digits when the time has them ("2024-03-01T08:30:00.25Z").
class IsoDateTimeConverter {
public:
    static std::string ToText(std::chrono::system_clock::time_point value);
    /// Reads "yyyy-MM-ddTHH:mm:ss" with an optional fraction and an optional "Z" or "±HH:mm" offset (a
    /// text without either is taken as UTC). Throws JsonReadException for other texts and for times the
    /// clock cannot represent.
    static std::chrono::system_clock::time_point FromText(std::string_view text);

    static Value Write(std::chrono::system_clock::time_point value);
    static std::chrono::system_clock::time_point Read(const Value& json);
};

}  // namespace Quorvane::Serialization::Json::Converters

namespace Quorvane::Serialization::Json {

template <>
struct JsonConverter<std::chrono::system_clock::time_point> {
    using TimePoint = std::chrono::system_clock::time_point;
    static Value Write(const TimePoint& v);
    static TimePoint Read(const Value& json);
    static bool IsDefault(const TimePoint& v) { return v == TimePoint{}; }
};

}  // namespace Quorvane::Serialization::Json
