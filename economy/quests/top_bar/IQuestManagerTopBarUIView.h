#pragma once

#include <vector>

#include "economy/quests/top_bar/IQuestEntryTopBarUIView.h"
#include "engine/core/Event.h"

namespace Engine {
class Transform;
}

/// The quest widget of the top bar: a slot per tracked quest, the bar of claimed quests and a button
/// that opens the quests screen.
class IQuestManagerTopBarUIView {
public:
    virtual ~IQuestManagerTopBarUIView() = default;
    virtual Engine::Event<>& OnClick() = 0;
    virtual const std::vector<IQuestEntryTopBarUIView*>& Entries() const = 0;
    /// Where quest-point particles fly to.
    virtual Engine::Transform* ParticlesPivot() const = 0;
    virtual void SetQuestsProgress(int current, int goal) = 0;
    /// A 0.25 s swell in size and colour that snaps back; a new one restarts it.
    virtual void BounceAnimation() = 0;
    virtual void EnableInteractButton(bool enabled) = 0;
};
