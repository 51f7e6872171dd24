#pragma once

#include "engine/core/Event.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The owner of the active map context.
class IGameContextProvider {
public:
    virtual ~IGameContextProvider() = default;
    /// Raised after a new map context became the active one (it is loading then).
    virtual Engine::Event<>& OnGameContextChange() = 0;
    /// Raised after the active map context has initialized and the session has been pointed at it.
    virtual Engine::Event<>& OnGameContextInitialized() = 0;
    /// Replaces the active map context with one for `id`.
    virtual void ChangeGameContext(MapId id) = 0;
};
