/*
 * Checks that tapping a link inside a text opens its address, and that links of unsupported kinds
 * are refused with a warning. The fixture places the text so that a character index can be turned
 * into a tap position, and opened addresses are read back from the application's list. The rule
 * for allowed links is also tested directly, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/ui/Text.h"
#include "ui/kit/input/HyperlinkListener.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;

namespace {

class HyperlinkListenerTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        RectTransform* rect = Rect("Terms", {0, 0}, {400, 40});
        // With the pivot at the top left and the position at (0, 500), the text starts at x 0 and
        // reaches from y 500 down to 460, so a tap at y 490 lands in its first line.
        rect->SetPivot({0, 1});
        rect->SetPosition({0, 500, 0});
        text = rect->GetGameObject()->AddComponent<Text>();
        text->SetFontSize(20);
        rect->GetGameObject()->AddComponent<Quorvane::UI::HyperlinkListener>();
    }
    /// Taps the character cell at the index (10 pixels per character).
    void TapCharacter(int index) {
        // The tap is set for the next frame, as a frame already passed could not be played; x is
        // the middle of the cell, so index 6 gives 65.
        Script(R"([{"type":"tap","frame":)" + std::to_string(Time::frameCount() + 1) + R"(,"x":)" +
               std::to_string(index * 10 + 5) + R"(,"y":490}])");
        Step(3);
    }
    Text* text = nullptr;
};

TEST_F(HyperlinkListenerTest, ALinkUnderTheTapOpens) {
    text->SetText(
        "Read <link=\"https://example.org/terms\">terms</link> or "
        "<link=\"mailto:help@example.org\">mail</link>");
    // Tags take up no cells: "Read " fills 0 to 4, "terms" 5 to 9, " or " 10 to 13 and "mail" 14
    // to 17. So 6 and 16 each fall inside a link.
    TapCharacter(6);
    TapCharacter(16);
    EXPECT_EQ(Application::OpenedUrls(),
              (std::vector<std::string>{"https://example.org/terms", "mailto:help@example.org"}));
}

TEST_F(HyperlinkListenerTest, ATapOutsideAnyLinkDoesNothing) {
    text->SetText("Read <link=\"https://example.org/terms\">terms</link>");
    TapCharacter(1);
    // Cell 30 is at x 305, still within the 400 wide element but beyond its ten visible
    // characters.
    TapCharacter(30);
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

TEST_F(HyperlinkListenerTest, LinksOfOtherKindsAreRefusedAndLogged) {
    EngineTesting::LogCapture log;
    text->SetText(
        "<link=\"javascript:alert(1)\">a</link><link=\"http://plain.example\">b</link><link=\"file:///etc/"
        "passwd\">c</link>");
    // The three links are one letter each, in cells 0, 1 and 2, and each tap must log one warning.
    TapCharacter(0);
    TapCharacter(1);
    TapCharacter(2);
    EXPECT_TRUE(Application::OpenedUrls().empty());
    EXPECT_EQ(log.Count(LogType::Warning), 3);
    EXPECT_TRUE(log.Contains(LogType::Warning, "Refused to open the link 'javascript:alert(1)'"));
}

TEST(HyperlinkRulesTest, OnlyHttpsAndMailtoLinksAreAllowed) {
    using Quorvane::UI::HyperlinkListener;
    EXPECT_TRUE(HyperlinkListener::IsAllowedLink("https://a.example"));
    // The scheme is compared without regard to case, but an address with nothing after the scheme
    // or with a leading space is refused.
    EXPECT_TRUE(HyperlinkListener::IsAllowedLink("HTTPS://a.example"));
    EXPECT_TRUE(HyperlinkListener::IsAllowedLink("mailto:someone@a.example"));
    EXPECT_FALSE(HyperlinkListener::IsAllowedLink("https://"));
    EXPECT_FALSE(HyperlinkListener::IsAllowedLink("http://a.example"));
    EXPECT_FALSE(HyperlinkListener::IsAllowedLink("intent://x"));
    EXPECT_FALSE(HyperlinkListener::IsAllowedLink(" https://a.example"));
    EXPECT_FALSE(HyperlinkListener::IsAllowedLink(""));
}

}  // namespace
