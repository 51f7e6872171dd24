#pragma once

#include "common/ads/AbstractRewardedAdView.h"

/// The continue offer's view inside the result popup: the ad button and the offer's description.
class ClutchAdView final : public AbstractRewardedAdView {
public:
    /// Template data.
    void SetDescriptionParts(TextLocalizer* description) { descriptionLocalization = description; }
    void SetDescriptionLocalization(const std::string& term) {
        if (auto* label = descriptionLocalization.Get())
            label->SetTerm(term);
    }
    TextLocalizer* Description() const { return descriptionLocalization.Get(); }

private:
    Engine::Weak<TextLocalizer> descriptionLocalization;
};
