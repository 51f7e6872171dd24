#pragma once

#include "engine/core/Event.h"

class IEarnableItem;

/// An item-earned popup.
class IEarnedItemView {
public:
    virtual ~IEarnedItemView() = default;
    /// The opening animation has played.
    virtual Engine::Event<>& OnAnimationComplete() = 0;
    /// The player closed the popup; raised before it hides.
    virtual Engine::Event<>& OnClose() = 0;
    virtual bool CanClose() const = 0;
    virtual void SetCanClose(bool value) = 0;
    /// Shows the item and plays the opening.
    virtual void Show(const IEarnableItem& item) = 0;
};
