/*
 * Checks how named values get into localized text and when the label is rewritten. The fixture
 * installs a localization package built from two small language files, then puts a text, a
 * localizer and a parameter manager on one object. Tests pick a term through the localizer and set
 * values through the manager, then read the outcome from the text; the marker cases call
 * ApplyParameters directly and need no term.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "ui/kit/localization/LocalizationParamsManager.h"
#include "ui/kit/localization/TextLocalizer.h"

namespace {

class LocalizationParamsManagerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder.Write(
            "Localization/en.json",
            R"({"Main/earned":"You earned {[money]} coins", "Main/stage":"Stage {[SN]}: {[SC]} {[SN]}"})");
        folder.Write("Localization/de.json", R"({"Main/earned":"{[money]} Münzen verdient"})");
        const auto previousRoot = Engine::Resources::Root();
        // The temporary folder is the resource root just while the package is built, and the old
        // root is back before a test body runs. The later switch to German therefore has to work
        // without this root.
        Engine::Resources::SetRoot(folder.Path());
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return std::nullopt; }));
        Engine::Resources::SetRoot(previousRoot);
        auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Label");
        text = go->AddComponent<Engine::Text>();
        localizer = go->AddComponent<TextLocalizer>();
        parameters = go->AddComponent<LocalizationParamsManager>();
    }
    void TearDown() override {
        // The installed package is global state, so it is removed here to keep this test's
        // languages out of the next test.
        Platform::LocalizationPackage::Install(nullptr);
        EngineTest::TearDown();
    }

    Testing::TempFolder folder;
    Engine::Text* text = nullptr;
    TextLocalizer* localizer = nullptr;
    LocalizationParamsManager* parameters = nullptr;
};

TEST_F(LocalizationParamsManagerTest, NamedParametersAreFilledWhereTheTermsTextNamesThem) {
    localizer->SetTerm("Main/earned");
    EXPECT_EQ(text->GetText(), "You earned {[money]} coins");
    parameters->SetParameterValue("money", "250");
    EXPECT_EQ(text->GetText(), "You earned 250 coins");
    // No marker is left in the shown text by now, so this fill must start again from the term's
    // text, not from what the label shows.
    parameters->SetParameterValue("money", "4");
    EXPECT_EQ(text->GetText(), "You earned 4 coins");
    EXPECT_EQ(parameters->GetParameterValue("money"), std::optional<std::string>("4"));
    EXPECT_EQ(parameters->GetParameterValue("gems"), std::nullopt);
}

TEST_F(LocalizationParamsManagerTest, AValueSetWithoutLocalizingWaitsForTheNextWrite) {
    localizer->SetTerm("Main/stage");
    // The third argument false stores the value and leaves the label alone. The next call without
    // it rewrites the label with both stored values, and SN is filled in twice.
    parameters->SetParameterValue("SN", "3", false);
    EXPECT_EQ(text->GetText(), "Stage {[SN]}: {[SC]} {[SN]}");
    parameters->SetParameterValue("SC", "5");
    EXPECT_EQ(text->GetText(), "Stage 3: 5 3");
}

TEST_F(LocalizationParamsManagerTest, TheParametersStayAcrossALanguageChange) {
    localizer->SetTerm("Main/earned");
    parameters->SetParameterValue("money", "12");
    ASSERT_TRUE(Platform::LocalizationPackage::Current()->SetCurrentLanguage("de"));
    EXPECT_EQ(text->GetText(), "12 Münzen verdient");
}

// Replacement is a single pass. The value of b is itself a marker, and it comes out as {[a]}
// rather than 1, so inserted values are not scanned again. Unclosed, nested and unknown markers
// come back unchanged.
TEST_F(LocalizationParamsManagerTest, OnlyCompleteMarkersOfKnownParametersAreReplaced) {
    parameters->SetParameterValue("a", "1", false);
    parameters->SetParameterValue("b", "{[a]}", false);
    struct Case {
        std::string text;
        std::string expected;
    };
    for (const Case& c : std::vector<Case>{{"{[a]}{[a]}", "11"},
                                           {"x {[a] y", "x {[a] y"},
                                           {"{a} [a] {[c]}", "{a} [a] {[c]}"},
                                           {"{[b]}", "{[a]}"},
                                           {"{[{[a]}]}", "{[{[a]}]}"},
                                           {"", ""}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parameters->ApplyParameters(c.text), c.expected);
    }
}

}  // namespace
