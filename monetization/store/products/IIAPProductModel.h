#pragma once

#include <string>

/// A store product as the shop shows it.
class IIAPProductModel {
public:
    virtual ~IIAPProductModel() = default;
    virtual const std::string& Id() const = 0;
    virtual std::string RewardText() const = 0;
    virtual std::string PriceText() const = 0;
};
