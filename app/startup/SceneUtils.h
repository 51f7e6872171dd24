#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Scene.h"

/// Scene loading as a frame-stepped routine.
class SceneUtils {
public:
    /// Loads the scene with its activation held, hands the load operation to asyncOperationSetter (may be
    /// empty), waits 0.2 s of real time and until the load is ready, then activates it and ends once it has
    /// loaded.
    static Engine::Routine LoadSceneAsync(
        std::string sceneName,
        std::function<void(std::shared_ptr<Engine::AsyncOperation>)> asyncOperationSetter,
        Engine::LoadSceneMode mode);
};
