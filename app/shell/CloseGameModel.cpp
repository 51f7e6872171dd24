/*
 * Listens for the closeable manager's empty close and leaves the game through a replaceable
 * action, by default quitting when headless and moving the task to the back otherwise.
 */
#include "app/shell/CloseGameModel.h"

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "ui/shell/ICloseableUIManager.h"

void CloseGameModel::MoveTaskToBack() {
    if (Engine::Runtime::Headless())
        Engine::Application::Quit();
    else
        Engine::Application::MoveTaskToBack();
}

CloseGameModel::CloseGameModel(ICloseableUIManager& closeableManager, std::function<void()> moveTaskToBack)
    : closeableManager(closeableManager),
      moveTaskToBack(moveTaskToBack ? std::move(moveTaskToBack) : std::function<void()>(&MoveTaskToBack)) {
    // The life token lets Dispose see whether the manager died first; a manager that is no
    // Engine::Object gives none and must outlive this model.
    if (auto* object = dynamic_cast<Engine::Object*>(&closeableManager))
        managerLife = object->Life();
    closeableManager.OnEmptyClose().Add(this, &CloseGameModel::HandleEmptyClose);
}

CloseGameModel::~CloseGameModel() {
    Dispose();
}

void CloseGameModel::QuitGame() {
    moveTaskToBack();
}

void CloseGameModel::Dispose() {
    // The destructor calls Dispose again after an explicit call, so the second pass must do
    // nothing.
    if (disposed)
        return;
    disposed = true;
    if (managerLife && managerLife->destroyed.load())
        return;
    closeableManager.OnEmptyClose().Remove(this, &CloseGameModel::HandleEmptyClose);
}
