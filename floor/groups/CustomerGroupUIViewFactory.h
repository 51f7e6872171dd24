#pragma once

#include <vector>

#include "floor/groups/ICustomerGroupUIViewFactory.h"
#include "persistence/remote_config/interfaces/restaurant/IFastServiceSettings.h"

/// Hearts from the template "CustomerGroupUIView" with the service grades' thresholds, read when the
/// factory is made.
class CustomerGroupUIViewFactory final : public ICustomerGroupUIViewFactory {
public:
    explicit CustomerGroupUIViewFactory(IFastServiceSettings& fastServiceSettings)
        : timerThresholds(fastServiceSettings.GetThresholdsValues()),
          maximumSurplus(fastServiceSettings.MaximumSurplusTime()) {}
    /// A missing template is an IOException.
    ICustomerGroupUIView& Create(Engine::Transform* parent) override;

private:
    std::vector<float> timerThresholds;
    float maximumSurplus;
};
