/*
 * Holds the facts of one paid ad for those who report it. Everything is set in the constructor and
 * there are no setters, so a record shared between listeners reads the same for each of them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "monetization/ads/network/IPaidAdDetails.h"

/// The immutable record of one paid impression.
class PaidAdDetails final : public IPaidAdDetails {
public:
    PaidAdDetails(std::string adUnitId, std::string currencyCode, std::int64_t value, std::string adapterName,
                  std::string placementName, std::string adType)
        : adUnitId(std::move(adUnitId)),
          currencyCode(std::move(currencyCode)),
          value(value),
          adapterName(std::move(adapterName)),
          placementName(std::move(placementName)),
          adType(std::move(adType)) {}
    // The text getters return references into the record, so a caller that needs a string after
    // the record is gone must copy it.
    const std::string& AdUnitId() const override { return adUnitId; }
    const std::string& CurrencyCode() const override { return currencyCode; }
    std::int64_t Value() const override { return value; }
    const std::string& AdapterName() const override { return adapterName; }
    const std::string& PlacementName() const override { return placementName; }
    const std::string& AdType() const override { return adType; }

private:
    std::string adUnitId, currencyCode;
    std::int64_t value;
    std::string adapterName, placementName, adType;
};
