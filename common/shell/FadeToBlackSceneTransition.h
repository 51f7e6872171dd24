#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace Engine {
class Animation;
class Image;
}  // namespace Engine

/// The black layer that covers the screen while scenes and maps change. Its image and its clip-list
/// animation sit on the same object; the clips run in real time, and while one plays the image's
/// alpha follows it (rising over the fade-in clip, falling over the fade-out clip).
class FadeToBlackSceneTransition : public CoroutineRunnerBehaviour {
public:
    static constexpr const char* FADE_IN_CLIP = "BlackFadeTransition@FadeIn";
    static constexpr const char* FADE_OUT_CLIP = "BlackFadeTransition@FadeOut";

    /// Covers the screen with the fade-in clip, then calls `onFade` (may be empty). A fade still
    /// running is replaced and its callback never runs. While fading is locked or the component is
    /// inactive the screen stays as it is and `onFade` runs at once.
    virtual void FadeIn(std::function<void()> onFade);
    /// Waits `fadeOutDelay` seconds of real time, uncovers the screen with the fade-out clip, hides
    /// the image, then calls `onFade` (may be empty). Replaces a running fade like FadeIn; while
    /// locked or inactive the screen stays as it is and `onFade` runs at once.
    virtual void FadeOut(float fadeOutDelay, std::function<void()> onFade);
    /// Makes the screen black (alpha 1) or clear (alpha 0) at once, keeping the image's colour.
    void SetBlackScreen(bool active);
    /// Stops the running fade and the clip and disables the component, so later fades are ignored.
    void LockFading();
    /// Accepts fades again.
    void UnlockFading();
    /// Hides the image.
    void StopAll();
    /// True from the start of a fade-in or a black screen, false from the start of a fade-out or a
    /// cleared screen.
    bool Showing() const { return showing; }

    /// The black image, or null when the object has none.
    Engine::Image* GetImage() const { return image.Get(); }
    /// The animation holding the two clips, or null when the object has none.
    Engine::Animation* GetAnimation() const { return animation.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Engine::Routine FadeInRoutine(std::function<void()> onFade);
    Engine::Routine FadeOutRoutine(float fadeOutDelay, std::function<void()> onFade);
    void SetAlpha(float alpha);
    void SetImageEnabled(bool enabled);

    Engine::Weak<Engine::Image> image;
    Engine::Weak<Engine::Animation> animation;
    std::unique_ptr<UniqueCoroutine> fade = std::make_unique<UniqueCoroutine>();
    bool showing = false;
};
