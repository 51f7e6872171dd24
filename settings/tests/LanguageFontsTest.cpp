/*
 * Checks how the chosen language reorders the engine's shared list of fallback fonts, and how a
 * font is looked up by language code. The fixture builds a small resource folder and installs a
 * localization that reads its system language from a fixed answer. Constructing the settings
 * applies the saved language at once; the reorder function is then called directly on the list
 * that this left. Resource root, localization and font list are shared by the process, so the
 * teardown puts them back or empties them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/FontFallbacks.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestSupport.h"
#include "online/tests/FakePersistence.h"
#include "persistence/records/GameSettingsData.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "settings/language/FontAssetDatabase.h"
#include "settings/language/LanguageSettings.h"

namespace {

constexpr const char* kJapaneseFont = LanguageSettings::JAPANESE_FONT;
using Fonts = std::vector<std::string>;

/// A resource folder with English, German and Japanese tables and the shipped fallback order.
class LanguageFontsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(folder.Path());
        for (const char* code : {"en", "de", "ja"})
            folder.Write(std::string("Localization/") + code + ".json", R"({"Main/game_name": "Velmora"})");
        // The Japanese font stands in the middle, so a move to either end can be told from no
        // move.
        folder.Write("Localization/Fonts/FontFallbacks.json",
                     R"({"default": ["DejaVuSans", "JP-MPLUS1p-Bold SDF", "DejaVuSerif"]})");
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return "en_GB.UTF-8"; }));
        // Emptied so that the order of an earlier test cannot stand in for the one in this folder.
        Engine::FontFallbacks::Default().clear();
    }
    void TearDown() override {
        Platform::LocalizationPackage::Install(nullptr);
        Engine::FontFallbacks::Default().clear();
        Engine::Resources::SetRoot(previousRoot);
    }

    Testing::TempFolder folder;
    std::filesystem::path previousRoot;
    Testing::FakePersistence persistence;
};

TEST_F(LanguageFontsTest, JapaneseMovesItsFontToTheFrontAndAnyOtherCodeToTheEnd) {
    GameSettingsData data;
    data.activeLanguage = "ja";
    LanguageSettings settings(data, persistence);
    EXPECT_EQ(Engine::FontFallbacks::Default(), (Fonts{kJapaneseFont, "DejaVuSans", "DejaVuSerif"}));
    EXPECT_EQ(Platform::LocalizationPackage::Current()->CurrentLanguage(), "ja");

    struct Case {
        const char* code;
        Fonts expected;
    };
    // Each case starts from the order the previous one left. "ja-JP" sends the font to the end, so
    // the code must equal "ja" exactly, unlike the lookup by containment in the test below.
    for (const Case& c : {Case{"de", {"DejaVuSans", "DejaVuSerif", kJapaneseFont}},
                          Case{"ja", {kJapaneseFont, "DejaVuSans", "DejaVuSerif"}},
                          Case{"ja-JP", {"DejaVuSans", "DejaVuSerif", kJapaneseFont}},
                          Case{"en", {"DejaVuSans", "DejaVuSerif", kJapaneseFont}}}) {
        LanguageSettings::ReorderFontFallbacks(c.code);
        EXPECT_EQ(Engine::FontFallbacks::Default(), c.expected) << c.code;
    }
    // A list without the Japanese font stays as it is; the font is moved, not added.
    Engine::FontFallbacks::Default() = {"A", "B"};
    LanguageSettings::ReorderFontFallbacks("ja");
    EXPECT_EQ(Engine::FontFallbacks::Default(), (Fonts{"A", "B"}));
}

// The entry's code is sought inside the requested one, so "pt" serves "pt-BR"; no match gives
// nullopt.
TEST(FontAssetDatabaseTest, AnEntryServesEveryCodeThatContainsIt) {
    FontAssetDatabase database;
    database.database = {{"pt", "Latin SDF"}, {"ja", kJapaneseFont}};
    EXPECT_EQ(database.GetByLanguageCode("pt-BR"), "Latin SDF");
    EXPECT_EQ(database.GetByLanguageCode("ja"), kJapaneseFont);
    EXPECT_EQ(database.GetByLanguageCode("de"), std::nullopt);
}

}  // namespace
