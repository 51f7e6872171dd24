#pragma once

#include <memory>

#include "service/kitchen/IWorkstationModel.h"

/// Makes the stoves.
class IWorkstationModelFactory {
public:
    virtual ~IWorkstationModelFactory() = default;
    /// A new locked stove at the given placement.
    virtual std::unique_ptr<IWorkstationModel> Create(Engine::Vector3 position, Engine::Quaternion rotation,
                                                      Engine::Vector3 foodPosition) = 0;
};
