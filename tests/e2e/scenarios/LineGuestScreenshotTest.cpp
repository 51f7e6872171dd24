// The first stage's narrator says "A guest is here!" when its guest has reached the waiting line: the
// guest is drawn there, in front, and the markers of its group (the selection arrow, the patience heart)
// stand above it, not on it.

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/FrameCapture.h"
#include "floor/customers/ICustomerModel.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "settings/privacy/PrivacyConsentUI.h"
#include "tests/e2e/scenarios/FirstLaunchScenario.h"
#include "tests/e2e/scenarios/FloorViews.h"

namespace {

class LineGuestScreenshotTest : public FirstLaunchScenario {
protected:
    /// The pixels around the screen point that differ between two frames, as a share.
    static float ChangedAround(const Testing::Frame& a, const Testing::Frame& b, Engine::Vector3 point) {
        int changed = 0, all = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx, ++all) {
                const int x = static_cast<int>(point.x) + dx,
                          y = a.height - 1 - static_cast<int>(point.y) + dy;
                changed += a.At(x, y) != b.At(x, y);
            }
        return static_cast<float>(changed) / static_cast<float>(all);
    }
    /// The guest is drawn at its spot: hiding its animal changes the pixels there.
    void ExpectTheGuestInSight(const char* when) {
        SCOPED_TRACE(when);
        ICustomerGroupModel* group = Customer();
        ASSERT_NE(group, nullptr);
        Engine::SpriteRenderer* animal = FloorViews::AnimalOf(*group->Customers().front());
        ASSERT_NE(animal, nullptr);
        const Engine::Vector3 spot =
            Engine::Camera::main()->WorldToScreenPoint(animal->GetTransform()->Position());
        const Testing::Frame shown = Testing::CaptureFrame(folder.Path());
        animal->GetGameObject()->SetActive(false);
        const Testing::Frame hidden = Testing::CaptureFrame(folder.Path());
        animal->GetGameObject()->SetActive(true);
        ASSERT_TRUE(shown && hidden);
        ASSERT_TRUE(spot.x > 0 && spot.x < shown.width && spot.y > 0 && spot.y < shown.height)
            << "the guest stands off the screen at " << spot.x << ", " << spot.y;
        EXPECT_GT(ChangedAround(shown, hidden, spot), 0.5f)
            << "something covers the guest at " << spot.x << ", " << spot.y;
    }
};

TEST_F(LineGuestScreenshotTest, TheGuestTheSecondLineAnnouncesIsInSightInTheLine) {
    StartSession();
    PlayUntilTheTutorialStarts();
    ASSERT_TRUE(Play([&] { return LineFrame("Main/tutorial_1_2") >= 0; }, FramesPerSecond * 10))
        << "the second line never came";
    ASSERT_TRUE(CustomerIn(CustomerGroupState::Queue)) << "the line came before its guest stood in the line";
    ExpectTheGuestInSight("as the line shows");
    // The tutorial's guest waits as long as the player needs; it is still in sight after a while.
    Wait(5 * FramesPerSecond);
    ASSERT_TRUE(CustomerIn(CustomerGroupState::Queue));
    ExpectTheGuestInSight("five seconds later");
    // In a window the privacy notice of the first start reads for seconds of real time, over these
    // lines: it leaves the guest in sight.
    PrivacyConsentUI::Show();
    Wait(FramesPerSecond / 2);
    ASSERT_NE(PrivacyConsentUI::Current(), nullptr);
    ExpectTheGuestInSight("under the privacy notice");
    Engine::Transform* band = PrivacyConsentUI::Current()->GetTransform()->Find("Backing");
    ASSERT_NE(band, nullptr);
    const Engine::Vector3 guest = Engine::Camera::main()->WorldToScreenPoint(
        FloorViews::AnimalOf(*Customer()->Customers().front())->GetTransform()->Position());
    EXPECT_FALSE(
        ScreenRectOf(*dynamic_cast<Engine::RectTransform*>(band)).Contains(Engine::Vector2(guest.x, guest.y)))
        << "the privacy notice's band lies over the guest";
}

}  // namespace
