#pragma once

#include <vector>

class WorkerLevelSettings;

/// One cook of a map; level 0 means not hired.
class IWorkerSettings {
public:
    virtual ~IWorkerSettings() = default;
    /// Entry i describes level i.
    virtual const std::vector<WorkerLevelSettings>& LevelSettings() const = 0;
    /// The highest level: one less than the number of level entries.
    virtual int MaxLevel() const = 0;
};
