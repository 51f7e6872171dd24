/*
 * Checks where and how long a toast is shown, and how the top bar slides out and in. A toast
 * starts at ToastModel::ShowLocalizedMessage, passes through ToastController and ends in
 * ToastView, which places it, shows the translated text and plays its clip. The top bar is driven
 * through Show and Hide on its controller, and the tests watch the Animation component and the
 * bar's position. Time moves only when a test calls Step, so clip lengths translate into frame
 * counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "ui/shell/ToastController.h"
#include "ui/shell/ToastModel.h"
#include "ui/shell/ToastView.h"
#include "ui/shell/TopBarUIController.h"
#include "ui/shell/TopBarUIView.h"

using Engine::GameObject;
using Engine::Vector3;

namespace {

// In seconds. The tests convert it at 60 frames a second, so the clip lasts 60 steps.
constexpr float kToastClip = 1.0f;

// Compares with a small tolerance, because positions derived from a rotation carry floating-point
// rounding.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Offers nothing but Position(), which is all that GetToastPosition needs from the thing a toast
// is about.
struct PlacedThing {
    Vector3 position;
    Vector3 Position() const { return position; }
};

class ToastTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        // The lookup gives the same English locale for every name it is asked, so the starting
        // language, and with it the expected texts, does not depend on the machine running the
        // tests.
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return "en_GB.UTF-8"; }));
        GameObject* go = GameObject::CreateWith<Engine::RectTransform>("Toast");
        GameObject::CreateWith<Engine::RectTransform>("Message", go->GetTransform())
            ->AddComponent<Engine::Text>();
        Engine::AnimationClip clip;
        clip.name = "Toast@ShowAnimation";
        // The clip's length is the toast's time on screen, so the timing tests count their frames
        // from this constant.
        clip.length = kToastClip;
        go->AddComponent<Engine::Animation>()->AddClip(clip);
        view = go->AddComponent<ToastView>();
        controller = std::make_unique<ToastController>(model, *view);
    }
    void TearDown() override {
        // The controller goes first, while the view it was built on still exists; the base
        // teardown comes last.
        controller.reset();
        Platform::LocalizationPackage::Install(nullptr);
        EngineTest::TearDown();
    }
    float Alpha() const { return view->GetGameObject()->GetComponent<Engine::CanvasGroup>()->Alpha(); }

    // Declared before the controller, so it is destroyed after it: the controller is constructed
    // on this model.
    ToastModel model;
    ToastView* view = nullptr;
    std::unique_ptr<ToastController> controller;
};

TEST_F(ToastTest, AToastAboutATableAppearsAboveItAndFourUnitsBackAlongTheToastsFacing) {
    const PlacedThing table{{3, 0, 5}};
    ExpectNear(ToastModel::GetToastPosition(table), {3, 2.6f, 5});

    struct Case {
        Vector3 euler;
        Vector3 expected;
    };
    // The toast point is (3, 2.6, 5), 2.6 above the table. Unrotated, the toast faces along z, so
    // four units back gives z = 5 - 4 = 1. Turned by 90 degrees about y it faces along x, which
    // gives x = 3 - 4 = -1.
    for (const Case& c : {Case{{0, 0, 0}, {3, 2.6f, 1}}, Case{{0, 90, 0}, {-1, 2.6f, 5}}}) {
        // Set before the message, since the step back uses the facing the toast has when it is
        // shown.
        view->GetTransform()->SetRotation(Engine::Quaternion::Euler(c.euler));
        model.ShowLocalizedMessage(ToastModel::GetToastPosition(table), "Main/feedback_table_too_small");
        ExpectNear(view->GetTransform()->Position(), c.expected);
    }
}

TEST_F(ToastTest, AToastOverAPointNearTheScreensSideMovesInUntilItStandsWhole) {
    // On a screen canvas of the 540-pixel-wide screen, the 420-pixel toast keeps 8 pixels from each side.
    GameObject* screen = GameObject::CreateWith<Engine::RectTransform>("Screen");
    screen->AddComponent<Engine::Canvas>();
    view->GetTransform()->SetParent(screen->GetTransform(), false);
    static_cast<Engine::RectTransform*>(view->GetTransform())->SetSizeDelta({420, 90});
    struct Case {
        float x, expectedX;
    };
    // Half the toast is 210 pixels, so its centre may lie between 8 + 210 = 218 and 540 - 8 - 210
    // = 322. A point at 500 is pulled in to 322 and one at 20 pushed out to 218, while 270 and 300
    // already fit and stay. The height is never adjusted.
    for (const Case& c : {Case{500, 540 - 8 - 210}, Case{20, 8 + 210}, Case{270, 270}, Case{300, 300}}) {
        model.ShowLocalizedMessage({c.x, 700, 0}, "Main/feedback_order_taken");
        EXPECT_NEAR(view->GetTransform()->Position().x, c.expectedX, 0.01f) << "shown over x " << c.x;
        EXPECT_NEAR(view->GetTransform()->Position().y, 700, 0.01f) << "shown over x " << c.x;
    }
}

TEST_F(ToastTest, AMessageShowsItsTranslationForTheLengthOfTheClipAndThenHides) {
    EXPECT_EQ(Alpha(), 0.0f);
    model.ShowLocalizedMessage({0, 0, 0}, "Main/feedback_hands_full");
    EXPECT_EQ(view->Localization()->GetText(), "Your hands are full!");
    // 55 of the clip's 60 frames, so the toast must still be fully opaque. The ten steps further
    // down reach frame 65, past the end. Five frames of slack on either side keep rounding from
    // deciding the result.
    Step(static_cast<int>(kToastClip * 60) - 5);
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(Alpha(), 1.0f);
    Step(10);
    EXPECT_FALSE(view->Visible());
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(ToastTest, ASecondMessageWhileOneShowsReplacesItAndRestartsTheClip) {
    model.ShowLocalizedMessage({0, 0, 0}, "Main/feedback_hands_full");
    // Frame 40 of 60. After the second message and 40 more steps, the first clip would have ended
    // 20 frames ago, so a visible toast proves that the clip started over.
    Step(40);
    model.ShowLocalizedMessage({0, 0, 0}, "Main/feedback_wrong_order");
    EXPECT_EQ(view->Term(), "Main/feedback_wrong_order");
    EXPECT_EQ(view->Localization()->GetText(), "That's not what they ordered!");
    Step(40);  // past the first message's end, within the second's clip
    EXPECT_TRUE(view->Visible());
}

TEST_F(ToastTest, TheShownTextFollowsALanguageChange) {
    model.ShowLocalizedMessage({0, 0, 0}, "Main/feedback_hands_full");
    // No message is sent again: the text already on screen has to change by itself. The assertion
    // stops the test if the language cannot be selected, as the text check would then mean
    // nothing.
    ASSERT_TRUE(Platform::LocalizationPackage::Current()->SetCurrentLanguage("de"));
    EXPECT_EQ(view->Localization()->GetText(), "Du hast keine Hand mehr frei!");
}

TEST_F(ToastTest, ADisposedControllerShowsNoMoreMessages) {
    // The model outlives the subscription. A message sent afterwards must not reach the view,
    // whose term is therefore still empty.
    controller->Dispose();
    model.ShowLocalizedMessage({7, 0, 7}, "Main/feedback_hands_full");
    EXPECT_TRUE(view->Term().empty());
    EXPECT_FALSE(view->Visible());
}

// Builds a bar 110 high resting at y = 400, with both slide clips at 0.3 seconds. Hidden, it
// should stand one height further up, at 400 + 110 = 510.
class TopBarTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::CreateWith<Engine::RectTransform>("TopBar");
        rect = static_cast<Engine::RectTransform*>(go->GetTransform());
        rect->SetSizeDelta({540, 110});
        rect->SetAnchoredPosition({0, 400});
        animation = go->AddComponent<Engine::Animation>();
        for (const char* name : {TopBarUIView::SLIDE_IN_CLIP, TopBarUIView::SLIDE_OUT_CLIP}) {
            Engine::AnimationClip clip;
            clip.name = name;
            clip.length = 0.3f;
            animation->AddClip(clip);
        }
        view = go->AddComponent<TopBarUIView>();
        controller = std::make_unique<TopBarUIController>(*view);
    }
    void PlayToEnd() {
        // Steps until the clip stops. The limit of 60 frames, against about 18 for a 0.3 second
        // clip, turns a clip that never ends into a failed expectation instead of an endless loop.
        for (int i = 0; i < 60 && animation->IsPlaying(); ++i)
            Step();
    }

    Engine::RectTransform* rect = nullptr;
    Engine::Animation* animation = nullptr;
    TopBarUIView* view = nullptr;
    std::unique_ptr<TopBarUIController> controller;
};

TEST_F(TopBarTest, ShowingABarThatWasNeverHiddenPlaysNothing) {
    controller->Show();
    EXPECT_FALSE(animation->IsPlaying());
    // An empty name means that no clip was ever started, which is stronger than none playing at
    // the moment.
    EXPECT_TRUE(animation->CurrentClip().empty());
    EXPECT_FALSE(controller->Hidden());
}

TEST_F(TopBarTest, HidingTwiceSlidesTheBarOutOnceAndShowingSlidesItBackIn) {
    controller->Hide();
    EXPECT_EQ(animation->CurrentClip(), TopBarUIView::SLIDE_OUT_CLIP);
    PlayToEnd();
    EXPECT_NEAR(rect->AnchoredPosition().y, 510, 1e-3f);  // one bar height above its place

    // The bar is already hidden, so this call must not start the clip again; a replay would make
    // the bar visibly slide out a second time.
    controller->Hide();
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_TRUE(controller->Hidden());

    controller->Show();
    EXPECT_EQ(animation->CurrentClip(), TopBarUIView::SLIDE_IN_CLIP);
    PlayToEnd();
    // The bar must land exactly on its original place, so that repeated hiding and showing does
    // not make it drift.
    EXPECT_NEAR(rect->AnchoredPosition().y, 400, 1e-3f);
    EXPECT_FALSE(controller->Hidden());
}

}  // namespace
