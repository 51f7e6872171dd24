#pragma once

#include <string>

#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

/// One ordered dish in a table's order balloon.
class ITableOrderUIView : public IDisposable {
public:
    /// The dish this icon stands for.
    virtual OrderProductId ProductID() const = 0;
    virtual void SetProductID(OrderProductId value) = 0;
    /// Hides the icon's background.
    virtual void DisableBackground() = 0;
    virtual void SetActive(bool active) = 0;
    /// Shows the sprite as the icon.
    virtual void SetIcon(const std::string& sprite) = 0;
    /// Its place among the other icons of the balloon.
    virtual void SetSiblingIndex(int index) = 0;
    /// Destroys the icon.
    void Dispose() override = 0;
};
