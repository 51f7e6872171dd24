#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "ui/bottom_bar/IBottomBarElementModel.h"
#include "ui/bottom_bar/IBottomBarElementUIView.h"

/// Keeps one element view in step with its panel model: overlay while open, badge bounce while a
/// notification is up and the panel is closed, padlock and button state, and clicks that open or close.
/// Both are not owned; a view destroyed before Dispose is left alone.
class BottomBarElementUIController {
public:
    /// Subscribes to the model and the view, then sets the view up from the model.
    BottomBarElementUIController(IBottomBarElementModel& model, IBottomBarElementUIView& view);
    ~BottomBarElementUIController();
    BottomBarElementUIController(const BottomBarElementUIController&) = delete;
    BottomBarElementUIController& operator=(const BottomBarElementUIController&) = delete;

    /// Removes every subscription.
    void Dispose();

private:
    bool ViewAlive() const;
    void EvaluateButton();
    void HandleElementOpened(IBottomBarElementModel* element);
    void HandleElementClosed(IBottomBarElementModel* element);
    void HandleNotificationAvailable();
    void HandleNotificationStop();
    void HandleInteractableChange(bool interactable);
    void HandleLockedChange(bool locked);
    void HandleClick();

    IBottomBarElementModel& model;
    IBottomBarElementUIView& view;
    // Set when the view is a scene component, so a destroyed one can be told apart.
    std::shared_ptr<Engine::ObjectLife> viewLife;
    Engine::EventToken notificationAvailableToken = 0;
    Engine::EventToken notificationStopToken = 0;
    bool disposed = false;
};
