/*
 * Turns a parameter value into display text, choosing the conversion by the type the variant
 * holds.
 */
#include "platform/analytics/AnalyticsValue.h"

#include <charconv>
#include <type_traits>

namespace Platform::Analytics {

std::string ToText(const Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else {
                // Fits the longest results, 20 characters for a 64-bit integer and 24 for a
                // double; to_chars adds no terminator, hence result.ptr.
                char buffer[32];
                auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
                return std::string(buffer, result.ptr);
            }
        },
        value);
}

}  // namespace Platform::Analytics
