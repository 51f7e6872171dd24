#pragma once

#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"

class IEarnableItem;

/// Shows earned items of one kind on its popup.
class IEarnedItemController : public IDisposable {
public:
    ~IEarnedItemController() override = default;
    /// From Show until the popup's opening has played.
    virtual bool IsAnimating() const = 0;
    /// The player closed the popup.
    virtual Engine::Event<>& ShowComplete() = 0;
    virtual void Show(const IEarnableItem& item) = 0;
};
