#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

class ICloseableUIManager;

/// Asks for the close-game popup whenever the back key finds no screen to close, and leaves the
/// game when the player accepts.
class CloseGameModel {
public:
    /// Leaves the game the way the platform allows: with a desktop window the window is minimised,
    /// which pauses the game as losing focus does; without one the application quits through its
    /// normal quit path.
    static void MoveTaskToBack();

    /// Follows the stack's OnEmptyClose. `moveTaskToBack` is how the game is left (MoveTaskToBack
    /// when empty). The stack must outlive the model or its Dispose.
    explicit CloseGameModel(ICloseableUIManager& closeableManager, std::function<void()> moveTaskToBack = {});
    ~CloseGameModel();
    CloseGameModel(const CloseGameModel&) = delete;
    CloseGameModel& operator=(const CloseGameModel&) = delete;

    /// Raised when the back key found no open screen.
    Engine::Event<>& OnPopupOpenRequested() { return popupOpenRequested; }
    /// Moves the game to the background; the session keeps running.
    void QuitGame();
    /// Stops following the stack. Once only.
    void Dispose();

private:
    void HandleEmptyClose() { popupOpenRequested.Invoke(); }

    ICloseableUIManager& closeableManager;
    // Set when the stack is a scene component, so a stack destroyed first is not touched.
    std::shared_ptr<Engine::ObjectLife> managerLife;
    std::function<void()> moveTaskToBack;
    Engine::Event<> popupOpenRequested;
    bool disposed = false;
};
