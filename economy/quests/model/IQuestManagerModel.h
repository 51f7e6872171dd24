#pragma once

#include <optional>
#include <set>
#include <vector>

#include "economy/quests/model/IActiveQuestModel.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/interfaces/progress/IQuestManagerSettings.h"
#include "ui/bottom_bar/IBottomBarElementModel.h"

/// The quests of a map: at most three tracked at once (one per category), those whose conditions are
/// met shown, completions and claims recorded and rewarded. Also the quests panel of the bottom bar.
class IQuestManagerModel : public virtual IBottomBarElementModel, public IDisposable {
public:
    using Quests = std::vector<IActiveQuestModel*>;

    virtual Engine::Event<>& OnDisposed() = 0;
    /// Raised at the end of every evaluation of the tracked quests.
    virtual Engine::Event<>& OnTrackedQuestsUpdated() = 0;
    /// Raised at the end of every rebuild of the visible list.
    virtual Engine::Event<>& OnVisibleQuestsUpdated() = 0;
    /// A tracked quest reported progress, by id.
    virtual Engine::Event<int>& OnQuestProgress() = 0;
    /// A tracked quest reported completion, by id.
    virtual Engine::Event<int>& OnQuestProgressCompleted() = 0;
    /// A quest was claimed and its rewards granted.
    virtual Engine::Event<int, const std::vector<GenericRewardSettings>&>& OnQuestRewarded() = 0;
    /// A quest was claimed; the position given to GrantReward.
    virtual Engine::Event<std::optional<Engine::Vector3>>& OnQuestClaimed() = 0;

    virtual const Quests& TrackedQuests() const = 0;
    virtual const Quests& VisibleQuests() const = 0;
    /// Some tracked quest still waits for a condition.
    virtual bool HasRemainingRequirements() const = 0;
    virtual bool AnyRewardAvailable() const = 0;
    virtual bool AnyVisibleRewardAvailable() const = 0;
    virtual IQuestManagerSettings& Settings() const = 0;
    virtual const std::set<int>& ClaimedQuests() const = 0;
    virtual const std::set<int>& CompletedQuests() const = 0;
    /// Every quest configured for the map, claimed ones included.
    virtual int TotalQuests() const = 0;

    /// GrantReward with no position.
    virtual void GrantReward(int id) = 0;
    /// Claims a complete tracked quest and pays its rewards; InvalidOperationException (changing nothing)
    /// for a claimed, incomplete or untracked quest.
    virtual void GrantReward(int id, std::optional<Engine::Vector3> rewardPosition) = 0;
    /// Tracks the first quests and builds the visible list.
    virtual void Initialize() = 0;
    virtual bool IsQuestComplete(int id) const = 0;
    virtual bool IsQuestClaimed(int id) const = 0;
};
