#pragma once

#include "common/ads/AbstractRewardedAdView.h"
#include "engine/ui/Text.h"

/// The double-coins offer's view inside the result popup: the ad button, the description and the
/// reward line.
class DoubleRewardView final : public AbstractRewardedAdView {
public:
    /// Template data.
    void SetRewardParts(TextLocalizer* description, Engine::Text* reward) {
        descriptionLocalization = description;
        rewardUGUI = reward;
    }
    void SetDescriptionLocalization(const std::string& term) {
        if (auto* label = descriptionLocalization.Get())
            label->SetTerm(term);
    }
    /// The reward line's rich text.
    void SetRewardText(const std::string& text) {
        if (auto* label = rewardUGUI.Get())
            label->SetText(text);
    }
    Engine::Text* Reward() const { return rewardUGUI.Get(); }

private:
    Engine::Weak<TextLocalizer> descriptionLocalization;
    Engine::Weak<Engine::Text> rewardUGUI;
};
