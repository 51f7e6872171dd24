/*
 * Checks that a canvas bound to a game camera renders through it and keeps its plane one unit
 * beyond the near clip distance. The test camera announces near clip changes through an event, and
 * the number of listeners on that event shows whether binding, rebinding and disposing subscribe
 * and unsubscribe in pairs.
 */
#include <gtest/gtest.h>

#include "ui/kit/session/CameraUI.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;

namespace {

/// A game camera whose near clip distance the test changes.
class TestGameCamera : public Behaviour, public ICamera {
public:
    Engine::Camera* Camera() const override { return camera.Get(); }
    Event<float>& OnNearClipChange() override { return nearClip; }
    // The engine camera is changed before the event fires, so a listener that reads the camera
    // sees the same value as one that uses the argument.
    void ChangeNearClip(float value) {
        camera->SetNearClipPlane(value);
        nearClip.Invoke(value);
    }
    Weak<Engine::Camera> camera;

private:
    Event<float> nearClip;
};

class CameraUITest : public UIKitTesting::UIKitTest {
protected:
    TestGameCamera* MakeCamera(const std::string& name, float nearClip) {
        auto* go = GameObject::Create(name);
        auto* engineCamera = go->AddComponent<Engine::Camera>();
        engineCamera->SetNearClipPlane(nearClip);
        auto* gameCamera = go->AddComponent<TestGameCamera>();
        gameCamera->camera = engineCamera;
        return gameCamera;
    }
};

TEST_F(CameraUITest, TheCanvasTakesTheCameraAndFollowsItsNearClip) {
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    auto* hud = canvasObject->AddComponent<CameraUI>();
    auto* restaurant = MakeCamera("Restaurant", 0.3f);
    hud->SetCamera(restaurant);
    EXPECT_EQ(canvas->WorldCamera(), restaurant->Camera());
    // Near clip 0.3 plus 1 gives 1.3; after the change to 2 the plane moves to 3.
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 1.3f);
    restaurant->ChangeNearClip(2);
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 3);
}

TEST_F(CameraUITest, AfterBindingToAnotherCameraAndBackOnlyTheBoundOneMovesThePlane) {
    auto* hud = canvasObject->AddComponent<CameraUI>();
    auto* restaurant = MakeCamera("Restaurant", 0.3f);
    auto* saga = MakeCamera("Saga", 5);
    hud->SetCamera(restaurant);
    hud->SetCamera(saga);
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 6);
    hud->SetCamera(restaurant);
    // Saga is no longer bound, so its change must leave the plane at 1.3 and not move it to 10.
    saga->ChangeNearClip(9);
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 1.3f);
    restaurant->ChangeNearClip(1);
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 2);
    // Binding the restaurant a second time must not leave two subscriptions behind.
    EXPECT_EQ(restaurant->OnNearClipChange().Count(), 1u);
    EXPECT_EQ(saga->OnNearClipChange().Count(), 0u);
}

TEST_F(CameraUITest, DisposingForgetsTheCameraAndAGoneCameraIsNotTouched) {
    auto* hud = canvasObject->AddComponent<CameraUI>();
    auto* restaurant = MakeCamera("Restaurant", 0.3f);
    hud->SetCamera(restaurant);
    hud->Dispose();
    EXPECT_EQ(hud->BoundCamera(), nullptr);
    EXPECT_EQ(restaurant->OnNearClipChange().Count(), 0u);

    hud->SetCamera(restaurant);
    // The camera is destroyed while still bound, so BoundCamera has to read as null and Dispose
    // must cope with having no camera to unsubscribe from.
    GameObject::DestroyImmediate(restaurant->GetGameObject());
    EXPECT_EQ(hud->BoundCamera(), nullptr);
    hud->Dispose();
    GameObject::DestroyImmediate(canvasObject);
}

}  // namespace
