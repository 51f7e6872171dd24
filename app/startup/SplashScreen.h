#pragma once

#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace Quorvane::SplashScreen {

/// The first scene: shows the version, loads the next scene while at least `logoTime` passes, then
/// unloads itself.
class SplashScreen final : public Engine::Behaviour {
public:
    static void SetLoadingScene(const std::string& name) { sceneName = name; }
    static const std::string& LoadingSceneName() { return sceneName; }
    static void SetSoundActive(bool value) { isSoundActive = value; }
    static bool IsSoundActive() { return isSoundActive; }

    /// The shortest time the splash stays up, in seconds.
    float logoTime = 1.0f;
    Engine::AnimationClip introClip{"Intro", 1.0f, false, {}};
    Engine::AnimationClip endingClip{"Ending", 0.5f, false, {}};
    /// The version label; set by the scene's content.
    Engine::Weak<Engine::Text> versionLabel;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine Run();
    static inline std::string sceneName = "Loading";
    static inline bool isSoundActive = true;
};

}  // namespace Quorvane::SplashScreen
