#pragma once

#include <memory>
#include <string>

namespace Quorvane {

/// The number-text conventions of a culture: the decimal and group separators and the name shown in
/// error messages. One current culture is kept per thread; it starts as the invariant culture, so no
/// thread-wide C locale is ever consulted or changed.
class CultureInfo {
public:
    CultureInfo(std::string name, std::string displayName, std::string numberDecimalSeparator,
                std::string numberGroupSeparator);

    /// The culture-independent conventions: "." as decimal and "," as group separator.
    static const CultureInfo& InvariantCulture();
    /// The calling thread's current culture (the invariant culture until the thread sets another).
    static const CultureInfo& CurrentCulture();
    /// Makes `culture` the calling thread's current culture; other threads are not affected.
    static void SetCurrentCulture(const CultureInfo& culture);

    /// The culture's identifier; empty for the invariant culture.
    const std::string& Name() const { return data->name; }
    /// The human-readable name, "Invariant Language (Invariant Country)" for the invariant culture.
    const std::string& DisplayName() const { return data->displayName; }
    const std::string& NumberDecimalSeparator() const { return data->decimalSeparator; }
    const std::string& NumberGroupSeparator() const { return data->groupSeparator; }
    static constexpr const char* PositiveSign = "+";
    static constexpr const char* NegativeSign = "-";
    static constexpr const char* NaNSymbol = "NaN";
    static constexpr const char* PositiveInfinitySymbol = "Infinity";
    static constexpr const char* NegativeInfinitySymbol = "-Infinity";

    bool operator==(const CultureInfo& other) const;

private:
    struct Data {
        std::string name, displayName, decimalSeparator, groupSeparator;
    };
    std::shared_ptr<const Data> data;
};

}  // namespace Quorvane
