#pragma once

#include <cstdint>
#include <string>

/// One paid impression as the ad network reported it.
class IPaidAdDetails {
public:
    virtual ~IPaidAdDetails() = default;
    virtual const std::string& AdUnitId() const = 0;
    virtual const std::string& CurrencyCode() const = 0;
    /// In millionths of the currency unit.
    virtual std::int64_t Value() const = 0;
    virtual const std::string& AdapterName() const = 0;
    /// The placement that showed the ad.
    virtual const std::string& PlacementName() const = 0;
    virtual const std::string& AdType() const = 0;
};
