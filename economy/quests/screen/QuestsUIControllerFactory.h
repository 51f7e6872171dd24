#pragma once

#include <memory>
#include <string>

#include "common/analytics/IAnalyticsManager.h"
#include "economy/quests/model/IQuestManagerModel.h"
#include "economy/quests/screen/IQuestManagerUIView.h"
#include "economy/quests/screen/IQuestsManagerUIController.h"
#include "economy/quests/screen/QuestEntryUIController.h"
#include "foundation/lazy/ILazy.h"

/// Builds the quests screen's controller over a map's quest manager and its lazily made screen.
class QuestsUIControllerFactory {
public:
    /// The reward text of an entry: "{0}{1}" with the icon tag of the currency (and map, for coins) and
    /// the amount.
    static std::string RewardText(const CurrencyRewardSettings& reward);

    /// `analytics` must outlive the controllers made.
    explicit QuestsUIControllerFactory(IAnalyticsManager& analytics) : analytics(analytics) {}

    /// The controller follows `model` at once; `view` must outlive it.
    std::unique_ptr<IQuestsManagerUIController> Create(
        IQuestManagerModel& model, Quorvane::Lazy::ILazy<IQuestManagerUIView>& view) const;

private:
    IAnalyticsManager& analytics;
};
