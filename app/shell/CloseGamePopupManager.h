#pragma once

#include <memory>

namespace Engine {
class Transform;
}
class CloseGameModel;
class CloseGamePopupUIController;
class ICloseableUIManager;
class UIManager;

/// The close-game prompt of a session: the model over the session's screen stack, and the
/// controller of the popup, which is made under the HUD's popups container on first need.
class CloseGamePopupManager {
public:
    /// Over the UI manager's screen stack and HUD; both must exist (made by CreateViews), else
    /// InvalidOperationException.
    explicit CloseGamePopupManager(UIManager& uiManager);
    /// Over the given stack, with the popup made under `popupsContainer`.
    CloseGamePopupManager(ICloseableUIManager& closeableManager, Engine::Transform* popupsContainer);
    ~CloseGamePopupManager();
    CloseGamePopupManager(const CloseGamePopupManager&) = delete;
    CloseGamePopupManager& operator=(const CloseGamePopupManager&) = delete;

    CloseGameModel& Model() const { return *model; }
    CloseGamePopupUIController& Controller() const { return *controller; }

    /// Disposes the model, then the controller. Once only.
    void Dispose();

private:
    std::unique_ptr<CloseGameModel> model;
    std::unique_ptr<CloseGamePopupUIController> controller;
    bool disposed = false;
};
