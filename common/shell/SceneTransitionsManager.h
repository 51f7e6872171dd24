#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "ui/kit/session/CameraUI.h"

class FadeToBlackSceneTransition;

/// The screen root of the scene transitions, drawn above every other layer; also a routine host.
class SceneTransitionsManager : public CoroutineRunnerOn<CameraUI> {
public:
    /// The black fade below this root. Throws InvalidOperationException when the root has none.
    ::FadeToBlackSceneTransition& FadeToBlackSceneTransition() const;

protected:
    void Awake() override;

private:
    Engine::Weak<::FadeToBlackSceneTransition> fade;
};
