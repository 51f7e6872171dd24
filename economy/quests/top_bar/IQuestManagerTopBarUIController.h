#pragma once

#include "foundation/core/IDisposable.h"

/// The quest widget of the top bar as its builder holds it.
class IQuestManagerTopBarUIController : public IDisposable {
public:
    /// Fills the slots and the bar of claimed quests.
    virtual void Initialize() = 0;
};
