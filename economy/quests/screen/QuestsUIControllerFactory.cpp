/*
 * Creates the controller of the quests screen and supplies the function that turns a reward into
 * its text.
 */
#include "economy/quests/screen/QuestsUIControllerFactory.h"

#include "economy/quests/screen/QuestsManagerUIController.h"
#include "economy/wallets/CurrencyInfo.h"
#include "foundation/data/LocalizedText.h"

std::string QuestsUIControllerFactory::RewardText(const CurrencyRewardSettings& reward) {
    // Built on the first call and reused. The format has no space, so an amount of 50 directly
    // follows the currency's tag.
    static const Quorvane::LocalizedText questReward("{0}{1}");
    return questReward.Format(CurrencyInfo::GetEmoji(reward.MapId(), reward.CurrencyType()),
                              std::to_string(reward.CurrencyAmount()));
}

std::unique_ptr<IQuestsManagerUIController> QuestsUIControllerFactory::Create(
    IQuestManagerModel& model, Quorvane::Lazy::ILazy<IQuestManagerUIView>& view) const {
    return std::make_unique<QuestsManagerUIController>(model, view, analytics, &RewardText);
}
