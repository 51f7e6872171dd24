#pragma once

/// The cooks of the map.
class IWorkerManagerModel {
public:
    virtual ~IWorkerManagerModel() = default;
};
