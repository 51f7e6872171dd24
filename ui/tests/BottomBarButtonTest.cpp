/*
 * Tests the lockable bottom bar button as a whole: tags, clicks, lock, glow and notification
 * badge. The fixture builds the object tree by hand, hands the parts to the button and publishes
 * session services that own a tag registry. The tests then drive the button or the registry and
 * read the result from the parts themselves, such as an object's active flag, the icon's colour or
 * the animator's last trigger.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/bottom_bar/LockableBottomBarButton.h"
#include "ui/shell/UITagManager.h"
#include "ui/tests/SessionFakes.h"
#include "ui/tests/UIKitTestSupport.h"

namespace {

/// Session services that hold a tag registry.
class TaggedSessionServices final : public UIKitTesting::FakeSessionServices {
public:
    // Points at the member below, so the registry lives exactly as long as these services.
    UITagManager* TagManager() override { return &tags; }
    UITagManager tags;
};

/// A lockable button built as its template would be, in a session with a tag registry.
class BottomBarButtonTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // Made current before the button exists, so that the button finds this registry when it
        // registers its tags.
        UISessionServices::SetCurrent(&services);
        Engine::RectTransform* root = Rect("UpgradeButton", {100, 80}, {160, 160});
        // Kept inactive while components are added and parts assigned. It is switched on as the
        // last step, when the button already has everything it works with.
        root->GetGameObject()->SetActive(false);
        clickable = root->GetGameObject()
                        ->AddComponent<Engine::Image>()
                        ->GetGameObject()
                        ->AddComponent<ButtonBehaviourUI>();
        badge = ImageAt("Badge", {150, 130}, {30, 30}, root);
        padlock =
            ImageAt("Padlock", {140, 40}, {50, 50}, root)->GetGameObject()->AddComponent<ButtonBehaviourUI>();
        glow = Rect("Glow", {100, 80}, {160, 160}, root)->GetGameObject();
        icon = ImageAt("Icon", {100, 80}, {90, 90}, root);
        // Sits on the icon's own object, so switching the animator's object off hides the icon as
        // well. The glow test relies on this.
        animator = icon->GetGameObject()->AddComponent<Engine::Animator>();
        button = root->GetGameObject()->AddComponent<LockableBottomBarButton>();
        button->SetParts(clickable, badge);
        button->SetLockableParts(padlock, glow, icon, animator, lockedColor);
        root->GetGameObject()->SetActive(true);
    }

    const Engine::Color lockedColor{0.4f, 0.4f, 0.4f, 1};
    TaggedSessionServices services;
    ButtonBehaviourUI* clickable = nullptr;
    Engine::Image* badge = nullptr;
    ButtonBehaviourUI* padlock = nullptr;
    Engine::GameObject* glow = nullptr;
    Engine::Image* icon = nullptr;
    Engine::Animator* animator = nullptr;
    LockableBottomBarButton* button = nullptr;
};

TEST_F(BottomBarButtonTest, TheTagRegistryHidesAndShowsItByEitherOfItsTags) {
    services.tags.SetTagActive("EssentialTutorialDisabled", false);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    // Switched back on before the second tag goes off, so that the next hiding can be put down to
    // \"BottomBar\" alone.
    services.tags.SetTagActive("EssentialTutorialDisabled", true);
    services.tags.SetTagActive("BottomBar", false);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    services.tags.SetTagActive("BottomBar", true);
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
}

TEST_F(BottomBarButtonTest, ButtonAndPadlockClicksAreRaisedSeparately) {
    int clicks = 0, padlockClicks = 0;
    button->OnClick().Add([&] { ++clicks; });
    button->OnPadlockClick().Add([&] { ++padlockClicks; });

    clickable->Press();
    // The counters are read after a frame has run, since a press need not reach the listeners at
    // once.
    Step();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(padlockClicks, 0);

    padlock->Press();
    Step();
    // Still 1 from the first press: the padlock does not also count as a click on the button
    // around it.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(padlockClicks, 1);
}

TEST_F(BottomBarButtonTest, InteractableIsTheButtonsOwnFlag) {
    button->SetInteractable(false);
    EXPECT_FALSE(clickable->Interactable());
    EXPECT_FALSE(button->Interactable());
}

TEST_F(BottomBarButtonTest, LockingShowsThePadlockAndTintsTheIconAndUnlockingUndoesBoth) {
    button->SetLockedState();
    EXPECT_TRUE(padlock->GetGameObject()->ActiveSelf());
    EXPECT_EQ(icon->GetColor(), lockedColor);

    button->SetUnlockedState();
    EXPECT_FALSE(padlock->GetGameObject()->ActiveSelf());
    // Unlocking is expected to give plain white, the untinted colour.
    EXPECT_EQ(icon->GetColor(), Engine::Color::White());
}

TEST_F(BottomBarButtonTest, TheGlowStandsInForTheAnimatedIcon) {
    button->SetGlowEnabled(true);
    EXPECT_TRUE(button->GlowEnabled());
    // The glow and the animated icon exclude each other: one is switched on while the other's
    // object goes off.
    EXPECT_FALSE(animator->GetGameObject()->ActiveSelf());

    button->SetGlowEnabled(false);
    EXPECT_FALSE(button->GlowEnabled());
    EXPECT_TRUE(animator->GetGameObject()->ActiveSelf());
}

TEST_F(BottomBarButtonTest, ANotificationShowsTheBadgeAndMakesTheIconTremble) {
    button->SetNotificationActive(true);
    EXPECT_TRUE(badge->GetGameObject()->ActiveSelf());
    EXPECT_EQ(animator->LastTrigger(), "tremble");

    button->SetNotificationActive(false);
    EXPECT_FALSE(badge->GetGameObject()->ActiveSelf());
    // Ending the notification has to send a trigger of its own, or the icon would go on trembling
    // without a badge.
    EXPECT_EQ(animator->LastTrigger(), "idle");
}

}  // namespace
