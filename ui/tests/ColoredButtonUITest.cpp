/*
 * Checks that a coloured button takes its colours from a JSON database and passes its interactable
 * flag on to the button behaviour beside it. The fixture writes a small database into a temporary
 * folder and points the global resource root there, then builds a button with an outline and a
 * label as children.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "ui/controls/ButtonColorDatabase.h"
#include "ui/controls/ColoredButtonUI.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;

namespace {

class ColoredButtonUITest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        // The resource root is shared by the whole process, so it is remembered here and put back
        // in TearDown; otherwise later tests would load from this temporary folder.
        previousRoot = Resources::Root();
        folder.Write("Databases/ButtonColorDatabase.json",
                     R"({"buttonColors":[{"key":1,"backgroundColor":{"r":0,"g":1,"b":0,"a":1},)"
                     R"("outlineColor":{"r":0,"g":0.5,"b":0},"fontColor":{"r":1,"g":1,"b":1}},)"
                     R"({"key":5,"backgroundColor":{"r":1,"g":0,"b":0},"outlineColor":{"r":0.5,"g":0,"b":0},)"
                     R"("fontColor":{"r":1,"g":1,"b":0,"a":0.5}}]})");
        Resources::SetRoot(folder.Path());
        auto* image = ImageAt("Buy", {270, 480}, {200, 80});
        button = image->GetGameObject()->AddComponent<ButtonBehaviourUI>();
        outline = ImageAt("Outline", {270, 480}, {200, 80}, image->GetTransform());
        label = Rect("Label", {270, 480}, {200, 80}, image->GetTransform())
                    ->GetGameObject()
                    ->AddComponent<Text>();
        colored = image->GetGameObject()->AddComponent<ColoredButtonUI>();
        colored->SetParts(label, image, outline);
    }
    void TearDown() override {
        Resources::SetRoot(previousRoot);
        UIKitTest::TearDown();
    }
    EngineTesting::TempFolder folder;
    std::filesystem::path previousRoot;
    ButtonBehaviourUI* button = nullptr;
    Image* outline = nullptr;
    Text* label = nullptr;
    ColoredButtonUI* colored = nullptr;
};

TEST_F(ColoredButtonUITest, AColourSetPaintsBackgroundOutlineAndLabel) {
    colored->SetButtonColor(ButtonColors::Red);
    EXPECT_EQ(button->GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
    // The outline entry has no alpha in the JSON, so it is read as fully opaque, while the label
    // keeps its written alpha of 0.5.
    EXPECT_EQ(outline->GetColor(), Color(0.5f, 0, 0, 1));
    EXPECT_EQ(label->GetColor(), Color(1, 1, 0, 0.5f));
    // The database holds just the keys 1 and 5, and a colour without an entry throws instead of
    // keeping the old paint.
    EXPECT_THROW(colored->SetButtonColor(ButtonColors::Gray), InvalidOperationException);
}

TEST_F(ColoredButtonUITest, ItsInteractableFlagIsTheButtonsWithoutFading) {
    // SetAlpha is a plain flag on the button. It starts as true so that the check below proves the
    // call through the coloured button cleared it.
    button->SetAlpha = true;
    colored->SetInteractable(false);
    EXPECT_FALSE(button->Interactable());
    EXPECT_FALSE(colored->Interactable());
    EXPECT_FALSE(button->SetAlpha);
    EXPECT_EQ(colored->Button(), button);
}

}  // namespace
