#pragma once

// Stand-in for the per-visual map databases until the gameplay map assembly lands: a record of the
// visual id only, loaded once per id and kept for the process.

#include "persistence/remote_config/records/GameBalanceSettings.h"

/// The visual databases of one map's art set.
class IMapDatabases {
public:
    virtual ~IMapDatabases() = default;
    /// The art and music set these databases belong to.
    virtual ::MapVisualId MapVisualId() const = 0;
};

class MapDatabases final : public IMapDatabases {
public:
    /// The databases of the visual id, loaded on first use and kept for the process.
    static MapDatabases& Load(::MapVisualId visualId);

    explicit MapDatabases(::MapVisualId visualId) : visualId(visualId) {}
    ::MapVisualId MapVisualId() const override { return visualId; }

private:
    ::MapVisualId visualId;
};
