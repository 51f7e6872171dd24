#pragma once

#include <string>

#include "common/ads/AbstractRewardedAdView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The energy refill's ad button in the energy popup: the energy it gives, on a blue background, grey
/// once today's refills are used up.
class EnergyRewardAdView final : public AbstractRewardedAdView {
public:
    static constexpr const char* REWARD_FORMAT = "+{0} <sprite name=\"Energy\">";

    /// Template data.
    void SetRewardParts(Engine::Text* reward, Engine::Image* background, std::string blueButton,
                        std::string grayButton) {
        this->reward = reward;
        this->background = background;
        this->blueButton = std::move(blueButton);
        this->grayButton = std::move(grayButton);
    }
    /// "+{amount} <sprite name="Energy">".
    void SetRewardText(int amount);
    void SetMaxDailyAdsBackground(bool wasMaxDailyAdsWatched);
    Engine::Text* Reward() const { return reward.Get(); }
    Engine::Image* Background() const { return background.Get(); }

private:
    Engine::Weak<Engine::Text> reward;
    Engine::Weak<Engine::Image> background;
    std::string blueButton;
    std::string grayButton;
};
