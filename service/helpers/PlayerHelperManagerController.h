#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "service/helpers/IPlayerHelperManagerController.h"
#include "service/helpers/IPlayerHelperManagerModel.h"
#include "service/helpers/IPlayerHelperManagerView.h"

/// Shows each hint the manager raises through the view and hides it when it is withdrawn.
class PlayerHelperManagerController final : public IPlayerHelperManagerController {
public:
    /// Starts listening; the model and the view must outlive the controller or its Dispose.
    PlayerHelperManagerController(IPlayerHelperManagerModel& model, IPlayerHelperManagerView& view);
    ~PlayerHelperManagerController() override;
    PlayerHelperManagerController(const PlayerHelperManagerController&) = delete;
    PlayerHelperManagerController& operator=(const PlayerHelperManagerController&) = delete;

    /// Stops listening.
    void Dispose() override;

private:
    void HandleDisplayHelper(Engine::Vector3 position);
    void HandleHideHelper();
    bool ViewAlive() const { return !viewLife || !viewLife->destroyed.load(); }

    IPlayerHelperManagerModel& model;
    // The view's scene life when it is a scene component: a destroyed view is left alone.
    IPlayerHelperManagerView& view;
    std::shared_ptr<Engine::ObjectLife> viewLife;
    bool listening = false;
};
