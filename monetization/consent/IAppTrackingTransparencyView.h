#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Quorvane::ATT {

/// The tracking-consent pre-prompt as its controller sees it.
class IAppTrackingTransparencyView {
public:
    virtual ~IAppTrackingTransparencyView() = default;
    /// Raised after the popup closed.
    virtual Engine::Event<>& OnClose() = 0;
    /// Raised when the player pressed the popup's button.
    virtual Engine::Event<>& OnClick() = 0;
    virtual void SetActive(bool active) = 0;
    /// The popup's description.
    virtual void SetText(const std::string& text) = 0;
    virtual void Close() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Quorvane::ATT
