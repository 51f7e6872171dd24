#pragma once

#include <string>

#include "foundation/data/LocalizedText.h"

/// The terms of the purchase-error popup's texts, translated at each use so that a language change shows.
struct IAPPurchaseErrorUILocalization {
    std::string titleTerm;
    /// A format with one placeholder {0}: the failure's name or the no-connection text.
    std::string descriptionTerm;
    std::string noConnectionTerm;

    std::string TitleText() const { return Quorvane::LocalizedText(titleTerm).Value(); }
    std::string DescriptionText() const { return Quorvane::LocalizedText(descriptionTerm).Value(); }
    std::string NoConnectionText() const { return Quorvane::LocalizedText(noConnectionTerm).Value(); }
};
