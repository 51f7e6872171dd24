#pragma once

#include <string>

/// The purchase-error popup.
class IIAPPurchaseErrorPopupUIView {
public:
    virtual ~IIAPPurchaseErrorPopupUIView() = default;
    /// Opens the popup (it joins the screen stack as it becomes active).
    virtual void Open() = 0;
    /// Writes the title and the description.
    virtual void Setup(const std::string& title, const std::string& description) = 0;
};
