/*
 * Looks up the black fade once, in Awake, and keeps it as a weak reference. Asking for it before
 * Awake or after the fade is destroyed therefore throws, just as when none exists.
 */
#include "common/shell/SceneTransitionsManager.h"

#include "common/shell/FadeToBlackSceneTransition.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"

void SceneTransitionsManager::Awake() {
    CameraUI::Awake();
    fade = GetComponentInChildren<::FadeToBlackSceneTransition>(true);
}

::FadeToBlackSceneTransition& SceneTransitionsManager::FadeToBlackSceneTransition() const {
    ::FadeToBlackSceneTransition* found = fade.Get();
    if (found == nullptr)
        throw Quorvane::InvalidOperationException("The scene transitions have no black fade.");
    return *found;
}
