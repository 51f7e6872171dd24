#pragma once

#include <string>

/// The three texts of the purchase-error popup.
struct IAPPurchaseErrorUILocalization {
    std::string titleText;
    std::string descriptionText;
    std::string noConnectionText;
};
