#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"

class IToastModel;
class ToastView;

/// Shows every message of the toast channel on the toast view.
class ToastController {
public:
    /// Subscribes to the model; both must outlive the controller or its Dispose.
    ToastController(IToastModel& model, ToastView& view);
    ~ToastController();
    ToastController(const ToastController&) = delete;
    ToastController& operator=(const ToastController&) = delete;

    /// Unsubscribes from the model; later messages are not shown. Once only.
    void Dispose();

private:
    void HandleShowLocalizedMessage(const Engine::Vector3& position, const std::string& term);

    IToastModel& model;
    Engine::Weak<ToastView> view;
    bool disposed = false;
};
