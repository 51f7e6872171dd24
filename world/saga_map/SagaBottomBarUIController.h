#pragma once

#include "world/saga_map/ISagaBottomBarUIController.h"

class SagaBottomBarUIView;

/// The controller of the saga map's shop bar; it starts shown.
class SagaBottomBarUIController final : public ISagaBottomBarUIController {
public:
    explicit SagaBottomBarUIController(SagaBottomBarUIView* view) : view(view) {}
    void Hide() override;
    void Show() override;
    bool Hidden() const { return hidden; }

private:
    SagaBottomBarUIView* view;
    bool hidden = false;
};
