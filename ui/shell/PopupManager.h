#pragma once

#include <functional>
#include <string>

namespace Engine {
class Canvas;
}
class AlertPopup;
class ConfirmationPopup;
class SimplePopup;

/// Shows the generic popups in a canvas of their own that survives scene loads.
class PopupManager {
public:
    static constexpr const char* ResourcesDefaultPath = "Popups/";
    static constexpr const char* PopupManagerPath = "Popups/PopupManager";

    /// The popups' canvas, made from its template on first use (and again once destroyed).
    static Engine::Canvas* PopupContainer();
    /// Shows a plain message; `onClose` runs as it closes.
    static SimplePopup* DisplayDialog(const std::string& title, const std::string& body, int sortingOrder,
                                      std::function<void()> onClose);
    /// Shows an alert that holds the back key off until it closes.
    static AlertPopup* DisplayAlert(const std::string& title, const std::string& body,
                                    std::function<void()> onConfirm, const std::string& confirmText,
                                    int sortingOrder);
    /// Shows a question with cancel and confirm.
    static ConfirmationPopup* DisplayConfirmation(const std::string& title, const std::string& body,
                                                  std::function<void()> onCancel,
                                                  std::function<void()> onConfirm,
                                                  const std::string& cancelText,
                                                  const std::string& confirmText, int sortingOrder);
};
