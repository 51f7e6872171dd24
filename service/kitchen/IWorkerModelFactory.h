#pragma once

#include <memory>

#include "service/kitchen/IWorkerModel.h"

struct WorkerData;
class WorkerSettings;

/// Makes the cooks of a map.
class IWorkerModelFactory {
public:
    virtual ~IWorkerModelFactory() = default;
    /// A new cook over its saved entry and settings; both must outlive it.
    virtual std::unique_ptr<IWorkerModel> Create(WorkerData& data, const WorkerSettings& settings) = 0;
};
