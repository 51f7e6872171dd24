// The pointing hand: where it stands, which way it faces the session's camera, and the hint view that
// shows it one unit above a target.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "floor/tests/FloorTestSupport.h"
#include "service/helpers/PlayerHelperManagerView.h"
#include "service/helpers/TutorialHand.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/kit/sorting_order/CanvasSortingOrder.h"
#include "ui/kit/sorting_order/CanvasSortingOrderSettings.h"
#include "ui/tests/SessionFakes.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

// Puts a hand on a world-space canvas, together with a hint view that drives it and a session
// whose camera has a known rotation, so the tests can compare exact positions and facings.
class TutorialHandTest : public FloorTesting::FloorTest {
protected:
    void SetUp() override {
        FloorTest::SetUp();
        // The hand's sorting order reads the game's layer asset.
        previousRoot = Engine::Resources::Root();
        // The root changes before the settings instance is dropped, so that settings loaded under
        // another root are not carried into these tests.
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        CanvasSortingOrderSettings::UnloadInstance();
        auto* cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->GetTransform()->SetEulerAngles(kCameraAngles);
        camera = cameraObject->AddComponent<Engine::Camera>();
        gameCamera = std::make_unique<UIKitTesting::FixedGameCamera>(camera);
        services.camera = gameCamera.get();
        // The session is complete and current before the hand is created and set up, so the hand
        // can find the camera there.
        UISessionServices::SetCurrent(&services);

        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Hand");
        canvas = go->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::WorldSpace);
        sorting = go->AddComponent<CanvasSortingOrder>();
        hand = go->AddComponent<TutorialHand>();
        hand->SetUp();
        // The hand starts inactive, so a true Shown() can only come from what the test itself did.
        go->SetActive(false);
        view = Engine::GameObject::Create("Hints")->AddComponent<PlayerHelperManagerView>();
        view->SetHand(hand);
    }
    void TearDown() override {
        // The session pointer refers to a member of this fixture, so it is cleared before the
        // fixture is destroyed and the pointer would dangle.
        UISessionServices::SetCurrent(nullptr);
        FloorTest::TearDown();
        CanvasSortingOrderSettings::UnloadInstance();
        Engine::Resources::SetRoot(previousRoot);
    }
    // A quaternion and its negation describe the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between the two, so 0.9999 lets through a difference
    // of about 1.6 degrees.
    static bool Faces(const Engine::Transform& t, Vector3 euler) {
        return std::fabs(Quaternion::Dot(t.Rotation(), Quaternion::Euler(euler))) > 0.9999f;
    }
    bool Shown() const { return hand->GetGameObject()->ActiveSelf(); }

    static constexpr Vector3 kCameraAngles{50, 10, 0};
    std::filesystem::path previousRoot;
    Engine::Camera* camera = nullptr;
    std::unique_ptr<UIKitTesting::FixedGameCamera> gameCamera;
    UIKitTesting::FakeSessionServices services;
    Engine::Canvas* canvas = nullptr;
    CanvasSortingOrder* sorting = nullptr;
    TutorialHand* hand = nullptr;
    PlayerHelperManagerView* view = nullptr;
};

TEST_F(TutorialHandTest, TheHintViewShowsTheHandOneUnitAboveTheTargetFacingTheCamera) {
    const Vector3 table{2.5f, 0, -1};
    view->DisplayHelper(table);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(hand->GetTransform()->Position(), (Vector3{2.5f, 1, -1}));
    EXPECT_EQ(canvas->WorldCamera(), camera);
    EXPECT_TRUE(Faces(*hand->GetTransform(), kCameraAngles));
    view->HideHelper();
    EXPECT_FALSE(Shown());
    // It stays where it was placed until placed again.
    EXPECT_EQ(hand->GetTransform()->Position(), (Vector3{2.5f, 1, -1}));
}

TEST_F(TutorialHandTest, TheExtraTurnTakesEffectOnlyWhenTheHandIsShownAgainOrTheCameraIsRead) {
    struct Case {
        const char* name;
        bool right;
        Vector3 extra;
    };
    // Both cases share one hand, so each pass begins with a reset and ends with the camera turned
    // back and the hand hidden.
    for (const Case& c : {Case{"right", true, {0, 0, -90}}, Case{"left", false, {180, 0, 90}}}) {
        SCOPED_TRACE(c.name);
        hand->ResetAdditionalRotation();
        hand->Show();
        if (c.right)
            hand->RotateToRight();
        else
            hand->RotateToLeft();
        EXPECT_EQ(hand->AdditionalRotation(), c.extra);
        EXPECT_TRUE(Faces(*hand->GetTransform(), kCameraAngles)) << "nothing visible changes yet";
        hand->Hide();
        hand->Show();
        // The extra turn is added to the camera's Euler angles component by component: {50, 10, 0}
        // becomes {50, 10, -90} for right and {230, 10, 90} for left.
        EXPECT_TRUE(Faces(*hand->GetTransform(), kCameraAngles + c.extra));
        // The camera turned: read on request.
        camera->GetTransform()->SetEulerAngles({40, 0, 0});
        hand->UpdateCamera();
        EXPECT_TRUE(Faces(*hand->GetTransform(), Vector3{40, 0, 0} + c.extra));
        camera->GetTransform()->SetEulerAngles(kCameraAngles);
        hand->UpdateCamera();
        hand->Hide();
    }
    // The left turn of the last case is still stored here, so the reset has something to undo
    // while the hand is visible.
    hand->Show();
    hand->ResetAdditionalRotation();
    EXPECT_TRUE(Faces(*hand->GetTransform(), kCameraAngles)) << "a reset applies at once";
}

TEST_F(TutorialHandTest, PlacingThePointerAddsTheOffsetAndCanMoveItToAnotherCanvasLayer) {
    hand->PlacePointer({1, 2, 3});
    EXPECT_EQ(hand->GetTransform()->Position(), (Vector3{1, 2, 3}));
    // The offset is added to the point passed in, not to where the hand already stands: 2 + 0.5
    // gives a height of 2.5.
    hand->PlacePointer({1, 2, 3}, {0, 0.5f, 0});
    EXPECT_EQ(hand->GetTransform()->Position(), (Vector3{1, 2.5f, 3}));
    hand->PlacePointer({0, 0, 0}, {1, 0, 0}, CanvasId::PersistentUIPopups);
    EXPECT_EQ(hand->GetTransform()->Position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(sorting->CanvasId(), CanvasId::PersistentUIPopups);
}

}  // namespace
