#pragma once

#include "engine/core/Event.h"

/// A screen controller that must not stay open together with the others of its group.
class INonStackableUI {
public:
    virtual ~INonStackableUI() = default;
    /// Raised with itself when it opens.
    virtual Engine::Event<INonStackableUI*>& OnOpen() = 0;
    /// Closes it.
    virtual void Close() = 0;
};
