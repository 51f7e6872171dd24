/*
 * Provides test doubles for the session services that UI controls ask for. A test fills in the
 * public fields it needs, and the service getters hand those fields out unchanged; parts left
 * unset come back as null. Calls with an effect, such as a click sound or a screen opening, are
 * just recorded for later checks.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "ui/controls/IButtonClickSoundEffect.h"
#include "ui/kit/session/ICamera.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/BlackOverlayManager.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/UITagManager.h"

namespace UIKitTesting {

/// Counts button clicks.
class CountingClickSound : public IButtonClickSoundEffect {
public:
    bool PlayButtonClick() override {
        // Counts the request even when played is false, so a test can make the sound fail and
        // still see that it was asked for.
        ++clicks;
        return played;
    }
    int clicks = 0;
    bool played = true;
};

/// A game camera over an engine camera.
class FixedGameCamera : public ICamera {
public:
    explicit FixedGameCamera(Engine::Camera* camera) : camera(camera) {}
    Engine::Camera* Camera() const override { return camera; }
    // Handed out by reference, so a test can add listeners to the event and raise it itself;
    // nothing in this class raises it.
    Engine::Event<float>& OnNearClipChange() override { return nearClip; }

private:
    // Borrowed, not owned: the engine camera has to outlive this object's use.
    Engine::Camera* camera;
    Engine::Event<float> nearClip;
};

/// Session services made of the parts a test gives.
class FakeSessionServices : public IUISessionServices {
public:
    IButtonClickSoundEffect* ButtonClickSound() override { return sound; }
    ICamera* ActiveCamera() override { return camera; }
    ICoroutineRunner* RoutineHost() override { return host; }
    ICloseableUIManager* CloseableManager() override { return stack.Get(); }
    BlackOverlayManager* OverlayManager() override { return overlay.Get(); }
    UITagManager* TagManager() override { return tags; }
    Engine::Transform* SessionRoot() override { return root.Get(); }
    bool IsQuitting() override { return quitting; }
    void OpenScreen(const std::string& screenId, const std::optional<std::string>& previous) override {
        // No screen is opened; the request is stored in call order.
        openedScreens.emplace_back(screenId, previous);
    }

    // The plain pointers are borrowed, so the test must keep their targets alive while the
    // services are in use. The scene objects are held weakly instead, so a destroyed one reads as
    // null.
    IButtonClickSoundEffect* sound = nullptr;
    ICamera* camera = nullptr;
    ICoroutineRunner* host = nullptr;
    Engine::Weak<CloseableUIManager> stack;
    Engine::Weak<BlackOverlayManager> overlay;
    UITagManager* tags = nullptr;
    Engine::Weak<Engine::Transform> root;
    bool quitting = false;
    /// Every reported screen opening: the screen and the one it opened over.
    std::vector<std::pair<std::string, std::optional<std::string>>> openedScreens;
};

}  // namespace UIKitTesting
