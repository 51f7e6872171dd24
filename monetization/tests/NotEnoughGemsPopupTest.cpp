/*
 * Checks the popup shown when gems run short: its text, its place among its siblings and the order
 * in which it closes and confirms. SetUp builds it from its template on the shell's canvas, and
 * the tests raise its buttons' click events directly. The confirm handler notes whether the popup
 * was open at that moment, which is how the order becomes visible.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "monetization/shop/gems/InsufficientHardCurencyPopup.h"
#include "monetization/shop/gems/InsufficientHardCurencyPopupTemplate.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "ui/tests/ShellTestSupport.h"

namespace {

class NotEnoughGemsPopupTest : public ShellTesting::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The lookup answers en_US.UTF-8 whatever name it is asked for, so the texts do not depend
        // on the machine's locale.
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return "en_US.UTF-8"; }));
        // Instantiate below finds the popup by its template path, so the template must be
        // registered first.
        InsufficientHardCurencyPopupTemplate::Register();
        sibling =
            Engine::GameObject::CreateWith<Engine::RectTransform>("Other", canvasObject->GetTransform());
        popup = Engine::Resources::Instantiate(InsufficientHardCurencyPopup::TEMPLATE_PATH,
                                               canvasObject->GetTransform())
                    ->GetComponent<InsufficientHardCurencyPopup>();
        // The popup was created after the sibling and would be on top anyway; moving the sibling
        // last makes Open do the raising.
        sibling->GetTransform()->SetAsLastSibling();
        popup->OnConfirm().Add([this] { confirmedWhileOpen.push_back(popup->IsOpen()); });
    }
    void TearDown() override {
        // The base teardown runs while localization is still installed; it is removed afterwards.
        ShellTest::TearDown();
        Platform::LocalizationPackage::Install(nullptr);
    }
    ButtonBehaviourUI& Button(const char* name) const {
        return *popup->GetTransform()
                    ->Find("Panel")
                    ->Find(name)
                    ->GetGameObject()
                    ->GetComponent<ButtonBehaviourUI>();
    }
    std::string Description() const {
        return popup->GetTransform()
            ->Find("Panel")
            ->Find("Description")
            ->GetGameObject()
            ->GetComponent<Engine::Text>()
            ->GetText();
    }

    Engine::GameObject* sibling = nullptr;
    InsufficientHardCurencyPopup* popup = nullptr;
    std::vector<bool> confirmedWhileOpen;
};

TEST_F(NotEnoughGemsPopupTest, OpenShowsTheMissingGemsOnTopAndConfirmClosesBeforeItLeadsOn) {
    popup->Open(15);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_NE(Description().find("15"), std::string::npos) << Description();
    // The placeholder must be gone, replaced by the number.
    EXPECT_EQ(Description().find("{[RG]}"), std::string::npos);
    EXPECT_EQ(canvasObject->GetTransform()->GetChild(canvasObject->GetTransform()->ChildCount() - 1),
              popup->GetTransform())
        << "drawn on top of its siblings";

    Button("ConfirmButton").OnDelayedClick().Invoke();
    EXPECT_FALSE(popup->IsOpen());
    // The single `false` proves two things: one confirmation was raised, and the popup was already
    // closed by then.
    EXPECT_EQ(confirmedWhileOpen, std::vector<bool>{false}) << "closed first, then the confirmation";
}

TEST_F(NotEnoughGemsPopupTest, CancelClosesWithoutLeadingOnAndAReopeningShowsTheNewCount) {
    popup->Open(15);
    Button("CancelButton").OnDelayedClick().Invoke();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(confirmedWhileOpen.empty());
    Button("ConfirmButton").OnDelayedClick().Invoke();
    EXPECT_TRUE(confirmedWhileOpen.empty()) << "a closed popup no longer follows its buttons";

    popup->Open(20);
    EXPECT_NE(Description().find("20"), std::string::npos) << Description();
    Button("ConfirmButton").OnDelayedClick().Invoke();
    // One entry after two openings: a button handler left over from the first would have made it
    // two.
    EXPECT_EQ(confirmedWhileOpen.size(), 1u);
}

}  // namespace
