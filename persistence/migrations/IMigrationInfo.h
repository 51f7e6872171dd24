#pragma once

namespace Quorvane::Persistence {

/// What one migration reports about its run.
class IMigrationInfo {
public:
    virtual ~IMigrationInfo() = default;
};

}  // namespace Quorvane::Persistence
