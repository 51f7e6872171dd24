#pragma once

#include <vector>

#include "economy/quests/screen/IQuestEntryUIView.h"
#include "engine/core/Event.h"
#include "foundation/routines/ICoroutineRunner.h"

/// The quests screen ("quests_ui"): its entries, the slots they sit in (top to bottom) and the bar of
/// claimed quests.
class IQuestManagerUIView {
public:
    virtual ~IQuestManagerUIView() = default;
    /// Raised after the screen closed.
    virtual Engine::Event<>& OnClose() = 0;
    virtual bool IsOpen() const = 0;
    /// Closes the screen through the screen stack.
    virtual void Close() = 0;
    virtual const std::vector<IQuestEntryUIView*>& Entries() const = 0;
    virtual const std::vector<Engine::Vector3>& EntriesContainers() const = 0;
    virtual ICoroutineRunner& Runner() = 0;
    /// Plays the burst of an entry slot.
    virtual void PlayCompleteQuestFeedback(int index) = 0;
    virtual void SetActive(bool active) = 0;
    /// The bar at once, or animated from current - 1 to current over 0.25 s.
    virtual void SetQuestsProgress(int current, int goal, bool interpolate) = 0;
    /// The bar's count swells and its colour flashes for 0.3 s.
    virtual void StartBounceRoutine() = 0;
    virtual void Open(bool animate) = 0;
    virtual void SetCloseButtonActive(bool active) = 0;
};
