/*
 * Joins a model that watches the screen stack to a controller that shows the popup, and ends both
 * together. The popup itself is passed on as a lazy value, so building this object makes no scene
 * object. On disposal the model stops listening to the stack first, so no new request can reach a
 * controller that is letting go.
 */
#include "app/shell/CloseGamePopupManager.h"

#include "app/shell/CloseGameModel.h"
#include "app/shell/CloseGamePopupUIController.h"
#include "app/shell/CloseGamePopupViewFactory.h"
#include "app/shell/PersistentUIView.h"
#include "app/shell/UIManager.h"
#include "foundation/core/Exceptions.h"
#include "ui/shell/CloseableUIManager.h"

namespace {
ICloseableUIManager& StackOf(UIManager& uiManager) {
    if (uiManager.CloseableManager() == nullptr || uiManager.PersistentUIView() == nullptr)
        throw Quorvane::InvalidOperationException("The close-game popup needs the UI manager's views.");
    return *uiManager.CloseableManager();
}
}  // namespace

CloseGamePopupManager::CloseGamePopupManager(UIManager& uiManager)
    : CloseGamePopupManager(StackOf(uiManager), uiManager.PersistentUIView()->PopupsContainer()) {}

// The controller takes *model, so model must stay declared before controller in the class: members
// are initialised in declaration order.
CloseGamePopupManager::CloseGamePopupManager(ICloseableUIManager& closeableManager,
                                             Engine::Transform* popupsContainer)
    : model(std::make_unique<CloseGameModel>(closeableManager)),
      controller(std::make_unique<CloseGamePopupUIController>(
          *model, CloseGamePopupViewFactory::LazyCreateUI(popupsContainer))) {}

CloseGamePopupManager::~CloseGamePopupManager() {
    Dispose();
}

void CloseGamePopupManager::Dispose() {
    // The destructor calls Dispose again after an explicit call, and the second call ends here.
    if (disposed)
        return;
    disposed = true;
    model->Dispose();
    controller->Dispose();
}
