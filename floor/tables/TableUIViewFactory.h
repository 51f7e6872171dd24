#pragma once

#include <vector>

#include "floor/tables/ITableUIViewFactory.h"
#include "persistence/remote_config/interfaces/restaurant/IFastServiceSettings.h"

/// Makes tables' screen elements from the template "TableUIView", each heart set to the service grades'
/// thresholds and surplus band as they were when the factory was made.
class TableUIViewFactory final : public ITableUIViewFactory {
public:
    explicit TableUIViewFactory(IFastServiceSettings& settings);
    /// A template that is missing or makes no TableUIView is an InvalidOperationException.
    ITableUIView& Create(Engine::Transform* parent) override;

private:
    std::vector<float> timerThresholds;
    float maximumSurplus;
};
