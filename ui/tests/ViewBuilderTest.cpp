/*
 * Checks that the view builder places children relative to their parent's centre and that its
 * texts do not catch pointer input. The fixture adds fake session services with a click sound to
 * the common UI scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "ui/controls/ButtonBehaviourUI.h"
#include "ui/kit/ViewBuilder.h"
#include "ui/tests/SessionFakes.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;

namespace {

class ViewBuilderTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The services are registered after the base SetUp, which clears the current ones.
        services.sound = &sound;
        UISessionServices::SetCurrent(&services);
    }

    UIKitTesting::CountingClickSound sound;
    UIKitTesting::FakeSessionServices services;
};

TEST_F(ViewBuilderTest, ATextLaidOverAButtonSitsWhereItIsPutAndLetsTheTapThroughToIt) {
    GameObject* panel = ViewBuilder::Centred("Panel", canvasObject->GetTransform(), {0, 0}, {400, 300});
    GameObject* face = ViewBuilder::Centred("Play", panel->GetTransform(), {0, -80}, {160, 80});
    ViewBuilder::AddImage(face, "White");
    int clicks = 0;
    face->AddComponent<ButtonBehaviourUI>()->OnDelayedClick().Add([&] { ++clicks; });
    // A caption made after the button, beside it in the panel, is drawn over it and covers it.
    Text* caption = ViewBuilder::AddText(
        ViewBuilder::Centred("Caption", panel->GetTransform(), {0, -80}, {200, 100}), "Go", 24);

    EXPECT_EQ(face->GetTransform()->Position(), (panel->GetTransform()->Position() + Vector3{0, -80, 0}));
    EXPECT_EQ(caption->GetText(), "Go");
    EXPECT_EQ(caption->GetColor(), ViewBuilder::Ink);

    // The tap aims at the caption, so the button can count a click only if the caption lets the
    // pointer through. The extra frames up to 6 leave time for the delayed click.
    Script(R"([{"type":"tap","frame":2,"target":"Caption"}])");
    StepTo(6);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
