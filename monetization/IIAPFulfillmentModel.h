#pragma once

/// Delivers the contents of confirmed purchases.
class IIAPFulfillmentModel {
public:
    virtual ~IIAPFulfillmentModel() = default;
};
