/*
 * Creates element views with their controllers and tears them down together.
 * CreateControllerAndView stores each controller beside its panel model, and Dispose reads the
 * type back from that model to remove the view, so the panel models must still exist then.
 */
#include "ui/bottom_bar/BottomBarUIController.h"

#include "ui/bottom_bar/BottomBarElementUIControllerFactory.h"
#include "ui/bottom_bar/BottomBarElementUIViewFactory.h"

BottomBarUIController::BottomBarUIController(IBottomBarModel& model, IBottomBarUIView& uiView)
    : model(model), uiView(uiView) {
    // The life record is shared, so it can still be asked after the view itself is gone.
    if (const auto* object = dynamic_cast<const Engine::Object*>(&uiView))
        uiViewLife = object->Life();
}

BottomBarUIController::~BottomBarUIController() {
    if (!disposed)
        Dispose();
}

void BottomBarUIController::CreateControllerAndView(IBottomBarElementModel& elementModel) {
    IBottomBarElementUIView* view = BottomBarElementUIViewFactory::Create(uiView.ElementsContainer());
    uiView.AddView(elementModel.Type(), view);
    elements.emplace_back(&elementModel, BottomBarElementUIControllerFactory::Create(elementModel, *view));
}

void BottomBarUIController::Dispose() {
    disposed = true;
    const bool viewAlive = ViewAlive();
    for (auto& [elementModel, controller] : elements) {
        if (viewAlive)
            uiView.RemoveView(elementModel->Type());
        controller->Dispose();
    }
    elements.clear();
}

// A view that is no Engine::Object has no life record and counts as alive.
bool BottomBarUIController::ViewAlive() const {
    return !uiViewLife || !uiViewLife->destroyed.load();
}
