#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Event.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "ui/controls/IButtonClickSoundEffect.h"
#include "ui/kit/ICamera.h"
#include "ui/kit/UISessionServices.h"

namespace UIKitTesting {

/// Counts button clicks.
class CountingClickSound : public IButtonClickSoundEffect {
public:
    bool PlayButtonClick() override {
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
    Engine::Event<float>& OnNearClipChange() override { return nearClip; }

private:
    Engine::Camera* camera;
    Engine::Event<float> nearClip;
};

/// Session services made of the parts a test gives.
class FakeSessionServices : public IUISessionServices {
public:
    IButtonClickSoundEffect* ButtonClickSound() override { return sound; }
    ICamera* ActiveCamera() override { return camera; }
    ICoroutineRunner* RoutineHost() override { return host; }

    IButtonClickSoundEffect* sound = nullptr;
    ICamera* camera = nullptr;
    ICoroutineRunner* host = nullptr;
};

}  // namespace UIKitTesting
