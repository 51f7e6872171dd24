#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "ui/bottom_bar/BottomBarElementUIController.h"
#include "ui/bottom_bar/IBottomBarModel.h"
#include "ui/bottom_bar/IBottomBarUIController.h"
#include "ui/bottom_bar/IBottomBarUIView.h"

/// The bar's controller. In this build the bar shows no per-panel buttons of its own: CreateUI, Show
/// and Hide leave the view as authored, and each panel's screen listens to its model directly.
class BottomBarUIController final : public IBottomBarUIController {
public:
    /// Neither the model nor the view is owned; a view destroyed before Dispose is left alone.
    BottomBarUIController(IBottomBarModel& model, IBottomBarUIView& uiView);
    ~BottomBarUIController() override;
    BottomBarUIController(const BottomBarUIController&) = delete;
    BottomBarUIController& operator=(const BottomBarUIController&) = delete;

    /// Does nothing.
    void CreateUI() override {}
    /// Does nothing.
    void Show() override {}
    /// Does nothing.
    void Hide() override {}
    /// Removes (destroys) every element view it made, then disposes their controllers.
    void Dispose() override;

    /// Makes an element view from the template "BottomBarElementUIView" under the bar's elements
    /// container, registers it with the bar view under the panel's type and gives it a controller.
    void CreateControllerAndView(IBottomBarElementModel& elementModel) override;

private:
    bool ViewAlive() const;

    IBottomBarModel& model;
    IBottomBarUIView& uiView;
    std::shared_ptr<Engine::ObjectLife> uiViewLife;
    // In the order they were made.
    std::vector<std::pair<IBottomBarElementModel*, std::unique_ptr<BottomBarElementUIController>>> elements;
    bool disposed = false;
};
