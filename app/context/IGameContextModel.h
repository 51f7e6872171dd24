#pragma once

#include "engine/core/Event.h"
#include "persistence/remote_config/records/SettingsEnums.h"

namespace Engine {
class Transform;
}
class CoroutineRunner;
class IMapManager;

/// One map's context: the owner of the map's gameplay scene and models for as long as the map is
/// active.
class IGameContextModel {
public:
    virtual ~IGameContextModel() = default;
    /// The routine host of the context; null before Initialize and after Dispose.
    virtual ::CoroutineRunner* CoroutineRunner() const = 0;
    /// False until the map has loaded and initialized.
    virtual bool Initialized() const = 0;
    /// The owner of the map's gameplay scene; null after Dispose.
    virtual IMapManager* MapManager() const = 0;
    /// The map of the context.
    virtual MapId Id() const = 0;
    /// Raised once, when the map has loaded and initialized.
    virtual Engine::Event<>& OnInitialized() = 0;
    /// Creates the context's scene object under `parent` and starts loading the map.
    virtual void Initialize(Engine::Transform* parent) = 0;
    /// Stops listening, disposes the map and destroys the context's scene object; once only.
    virtual void Dispose() = 0;
};
