/*
 * Drives the translation lookup with small JSON tables in a temporary resource folder, then the
 * static package holder that shares one such object with its callers. The fixture points the
 * process-wide resource root at that folder before a test and puts the old root back afterwards.
 * Tests that need other tables or a font list write them before they construct the object under
 * test. The starting language comes from a fake environment reader, so the locale of the machine
 * running the tests plays no part. The package tests add an ownership step: the holder takes the
 * object over and passes its language events on.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/tests/EngineTestSupport.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"

namespace {

using Platform::Localization;
using Platform::LocalizationPackage;

// The lambda owns the map, so the reader stays usable after this call returns. A missing name
// gives nullopt while a variable set to "" gives an empty string; the locale cases further down
// use both.
Localization::EnvironmentReader Environment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
        auto it = variables.find(name);
        if (it == variables.end())
            return std::nullopt;
        return it->second;
    };
}

/// A resource folder of its own for each test, with English and German tables.
class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is shared by the whole process, so it is saved before being replaced; otherwise
        // the folder of this test would stay in force for the tests after it.
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(folder.Path());
        // "Main/empty" exists to show what an empty text does, and the German table has no such
        // key.
        folder.Write("Localization/en.json",
                     R"({"Main/game_name": "Velmora", "Main/greeting": "Hello {0}", "Main/empty": ""})");
        folder.Write("Localization/de.json",
                     R"({"Main/game_name": "Velmora", "Main/greeting": "Hallo {0}"})");
    }
    // Runs before the fixture's members are destroyed, so the root no longer names the temporary
    // folder by the time that member goes.
    void TearDown() override { Engine::Resources::SetRoot(previousRoot); }

    // "en_US.UTF-8" comes down to "en", which gives most tests the same known starting language.
    static Localization::EnvironmentReader English() { return Environment({{"LANG", "en_US.UTF-8"}}); }

    EngineTesting::TempFolder folder;
    std::filesystem::path previousRoot;
};

TEST_F(LocalizationTest, TranslatesTermsOfTheCurrentLanguageAndAnswersNotFoundOtherwise) {
    Localization localization(English());

    // The text comes back raw: the {0} placeholder is not filled in by the lookup.
    EXPECT_EQ(localization.GetTranslation("Main/greeting"), "Hello {0}");
    EXPECT_EQ(localization.GetTranslation("Main/unknown"), std::nullopt);
    // The table holds this key with the text "", and the answer is still nullopt, so a caller
    // can't tell an empty text from a missing one.
    EXPECT_EQ(localization.GetTranslation("Main/empty"), std::nullopt);
    // Terms are compared with case, unlike the language codes accepted by HasLanguage.
    EXPECT_EQ(localization.GetTranslation("main/greeting"), std::nullopt);
}

TEST_F(LocalizationTest, KnowsTheLanguagesThatHaveATable) {
    // A file in the same folder that is not JSON must not turn up as a language called "readme".
    folder.Write("Localization/readme.md", "not a table");
    Localization localization(English());

    // The order is alphabetical, not the order in which the files were written. The choice of a
    // starting language without English builds on this.
    EXPECT_EQ(localization.KnownLanguages(), (std::vector<std::string>{"de", "en"}));
    EXPECT_TRUE(localization.HasLanguage("de"));
    // The code is lowered and cut at its separator, so "DE_de" is looked up as "de".
    EXPECT_TRUE(localization.HasLanguage("DE_de"));
    EXPECT_FALSE(localization.HasLanguage("fr"));
    EXPECT_FALSE(localization.HasLanguage(""));
}

TEST_F(LocalizationTest, LeavesOutMalformedTablesWithAWarningNamingThemAndTextsThatAreNotStrings) {
    // French stops in the middle of an object and does not parse. Spanish is valid JSON but an
    // array instead of an object. Both tables are dropped whole.
    folder.Write("Localization/fr.json", R"({"Main/game_name": )");
    folder.Write("Localization/es.json", R"(["Main/game_name"])");
    // Here the table itself is good and one entry is a number. Only that entry is lost; the
    // language and its other text remain.
    folder.Write("Localization/it.json", R"({"Main/game_name": "Velmora", "Main/count": 3})");
    // Listening has to start before the construction, so that warnings raised while the tables are
    // read are caught.
    EngineTesting::LogCapture log;
    Localization localization(English());

    EXPECT_EQ(localization.KnownLanguages(), (std::vector<std::string>{"de", "en", "it"}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Localization/fr"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Localization/es"));
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Main/count"));
    Platform::TranslationOptions italian;
    italian.overrideLanguage = "it";
    EXPECT_EQ(localization.GetTranslation("Main/game_name", italian), "Velmora");
    EXPECT_EQ(localization.GetTranslation("Main/count", italian), std::nullopt);
}

TEST_F(LocalizationTest, StartsInTheDeviceLanguageWhenItIsKnownElseInEnglish) {
    EXPECT_EQ(Localization(Environment({{"LANG", "de_DE.UTF-8"}})).CurrentLanguage(), "de");
    EXPECT_EQ(Localization(Environment({{"LANG", "fr_FR.UTF-8"}})).CurrentLanguage(), "en");
    Localization french(Environment({{"LANG", "fr_FR.UTF-8"}}));
    // The device language is reported as found, "fr", even though there is no French table and the
    // current language fell back to "en".
    EXPECT_EQ(french.DeviceLanguage(), "fr");
}

TEST_F(LocalizationTest, StartsInTheFirstKnownLanguageWithoutEnglish) {
    // With English gone, "de" and "nl" are left. The device asks for "fr", which is unknown, so
    // the first of the sorted list is taken: "de".
    std::filesystem::remove(folder.Path() / "Localization/en.json");
    folder.Write("Localization/nl.json", R"({"Main/game_name": "Velmora"})");

    EXPECT_EQ(Localization(Environment({{"LANG", "fr_FR"}})).CurrentLanguage(), "de");
}

TEST_F(LocalizationTest, HasNoLanguageWithoutTables) {
    std::filesystem::remove_all(folder.Path() / "Localization");
    Localization localization(English());

    // An empty string stands for having no current language; even the English fallback needs a
    // table.
    EXPECT_EQ(localization.CurrentLanguage(), "");
    EXPECT_TRUE(localization.KnownLanguages().empty());
    EXPECT_EQ(localization.GetTranslation("Main/game_name"), std::nullopt);
    EXPECT_FALSE(localization.SetCurrentLanguage("en"));
}

TEST_F(LocalizationTest, ChangingTheLanguageRaisesTheLocalizeEventOnlyWhenItChanges) {
    Localization localization(English());
    std::vector<std::string> seen;
    // The handler reads the language back from the object, which proves that the new language is
    // already in place when the event is raised.
    localization.OnLocalize().Add([&] { seen.push_back(localization.CurrentLanguage()); });

    EXPECT_TRUE(localization.SetCurrentLanguage("de"));
    // Asking for the language already in use succeeds but raises nothing, so three successful
    // calls leave two entries in the list.
    EXPECT_TRUE(localization.SetCurrentLanguage("de"));
    // "EN-gb" is reduced to "en" before it is compared and stored, as the current language checked
    // below shows.
    EXPECT_TRUE(localization.SetCurrentLanguage("EN-gb"));

    EXPECT_EQ(seen, (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(localization.CurrentLanguage(), "en");
}

TEST_F(LocalizationTest, AnUnknownLanguageKeepsTheCurrentOneAndIsLogged) {
    Localization localization(English());
    int raised = 0;
    localization.OnLocalize().Add([&] { ++raised; });
    EngineTesting::LogCapture log;

    EXPECT_FALSE(localization.SetCurrentLanguage("fr"));

    EXPECT_EQ(localization.CurrentLanguage(), "en");
    EXPECT_EQ(raised, 0);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "fr"));
}

TEST_F(LocalizationTest, AnOverrideLanguageTranslatesWithoutChangingTheCurrentOne) {
    Localization localization(English());
    Platform::TranslationOptions german;
    // There is no Swiss table; "de_CH" finds the German one because the region is cut off.
    german.overrideLanguage = "de_CH";
    Platform::TranslationOptions french;
    french.overrideLanguage = "fr";

    EXPECT_EQ(localization.GetTranslation("Main/greeting", german), "Hallo {0}");
    // An override without a table does not fall back to the current language, although English
    // holds this term.
    EXPECT_EQ(localization.GetTranslation("Main/greeting", french), std::nullopt);
    EXPECT_EQ(localization.CurrentLanguage(), "en");
}

TEST_F(LocalizationTest, PutsALanguagesOwnFontsBeforeTheDefaultOrder) {
    // "Serif" is in both lists on purpose. The result for Japanese takes its own fonts first,
    // Gothic and Serif, then the defaults not yet named, Sans and Mono, so no font comes twice.
    folder.Write("Localization/Fonts/FontFallbacks.json",
                 R"({"default": ["Sans", "Serif", "Mono"], "languages": {"ja": ["Gothic", "Serif"]}})");
    Localization localization(English());

    EXPECT_EQ(localization.FontFallbacks("ja"),
              (std::vector<std::string>{"Gothic", "Serif", "Sans", "Mono"}));
    EXPECT_EQ(localization.FontFallbacks("ja-JP"),
              (std::vector<std::string>{"Gothic", "Serif", "Sans", "Mono"}));
    // A language without an entry of its own gets the default order unchanged.
    EXPECT_EQ(localization.FontFallbacks("de"), (std::vector<std::string>{"Sans", "Serif", "Mono"}));
}

TEST_F(LocalizationTest, HasNoFallbackFontsWithoutAList) {
    EXPECT_TRUE(Localization(English()).FontFallbacks("en").empty());
}

TEST_F(LocalizationTest, LeavesOutADamagedFontListWithAWarningNamingIt) {
    // The brackets are never closed, so the list does not parse. The object still works, answering
    // with no fonts and logging a warning rather than an error.
    folder.Write("Localization/Fonts/FontFallbacks.json", R"({"default": ["Sans")");
    EngineTesting::LogCapture log;
    Localization localization(English());

    EXPECT_TRUE(localization.FontFallbacks("en").empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Localization/Fonts/FontFallbacks"));
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "FontFallbacks"));
}

// One environment and the language expected from it; variables not listed count as unset.
struct LocaleCase {
    std::map<std::string, std::string> variables;
    std::string expected;
};

class DeviceLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(DeviceLanguageTest, ComesFromTheLocaleVariables) {
    // The function is static and needs no tables, so the result is the language the device asks
    // for, whether or not it can be translated.
    EXPECT_EQ(Localization::DeviceLanguageFrom(Environment(GetParam().variables)), GetParam().expected);
}

// The cases fix the precedence. LC_ALL beats LC_MESSAGES, which beats LANG, and an empty variable
// is passed over, so LC_ALL="" with LANG="de_DE" gives "de". LANGUAGE is a list tried from the
// left: ":C:fr_FR" skips the empty part and "C" and gives "fr". It has no say when the locale
// itself is "C", so the last case ends in "en" despite "nl". Values that name no language, such as
// "1234" or "POSIX", give "en" too.
INSTANTIATE_TEST_SUITE_P(
    Locales, DeviceLanguageTest,
    ::testing::Values(LocaleCase{{{"LANG", "de_DE.UTF-8"}}, "de"}, LocaleCase{{{"LANG", "pt-BR"}}, "pt"},
                      LocaleCase{{{"LANG", "sr_RS@latin"}}, "sr"}, LocaleCase{{}, "en"},
                      LocaleCase{{{"LANG", "C.UTF-8"}}, "en"}, LocaleCase{{{"LANG", "POSIX"}}, "en"},
                      LocaleCase{{{"LANG", ""}}, "en"}, LocaleCase{{{"LANG", "1234"}}, "en"},
                      LocaleCase{{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}}, "fr"},
                      LocaleCase{{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "it_IT"}}, "it"},
                      LocaleCase{{{"LANG", "de_DE"}, {"LC_ALL", ""}}, "de"},
                      LocaleCase{{{"LANG", "de_DE"}, {"LANGUAGE", "nl:fr"}}, "nl"},
                      LocaleCase{{{"LANG", "de_DE"}, {"LANGUAGE", ":C:fr_FR"}}, "fr"},
                      LocaleCase{{{"LANGUAGE", "nl"}, {"LC_ALL", "C"}, {"LANG", "de_DE"}}, "en"}));

TEST_F(LocalizationTest, TheShippedTablesHoldEnglishAndGerman) {
    // Replaces the temporary root with the real resources. TearDown still restores the root saved
    // in SetUp, so nothing needs undoing here.
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    Localization localization(English());

    EXPECT_TRUE(localization.HasLanguage("en"));
    EXPECT_TRUE(localization.HasLanguage("de"));
    EXPECT_EQ(localization.GetTranslation("Main/game_name"), "Velmora");
    EXPECT_FALSE(localization.FontFallbacks("de").empty());
}

class LocalizationPackageTest : public LocalizationTest {
protected:
    // The installed package outlives a test because it is held statically. It is dropped first,
    // while the resource root still names the folder its tables came from.
    void TearDown() override {
        LocalizationPackage::Install(nullptr);
        LocalizationTest::TearDown();
    }
};

TEST_F(LocalizationPackageTest, AnswersNotFoundWithoutAPackage) {
    LocalizationPackage::Install(nullptr);

    EXPECT_EQ(LocalizationPackage::Current(), nullptr);
    EXPECT_EQ(LocalizationPackage::Translate("Main/game_name"), std::nullopt);
}

TEST_F(LocalizationPackageTest, RaisesLocalizeOnInstallAndOnTheInstalledPackagesLanguageChanges) {
    int raised = 0;
    // The event is static and the handler refers to a local counter, so the token is kept to take
    // the handler off again before the counter is gone.
    auto token = LocalizationPackage::OnLocalize().Add([&] { ++raised; });
    auto first = std::make_unique<Localization>(English());
    // Install takes ownership through the moved pointer; the raw pointer is taken beforehand so
    // that the test can still reach the object while it is installed.
    Localization* firstPackage = first.get();

    LocalizationPackage::Install(std::move(first));
    EXPECT_EQ(raised, 1);
    // The change is made on the package directly, yet listeners of the static event hear of it, so
    // they need not subscribe again when the package is replaced.
    firstPackage->SetCurrentLanguage("de");
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(LocalizationPackage::Translate("Main/greeting"), "Hallo {0}");

    auto second = std::make_unique<Localization>(English());
    Localization* secondPackage = second.get();
    LocalizationPackage::Install(std::move(second));
    // Replacing a package raises the event once, just like the first install.
    EXPECT_EQ(raised, 3);
    EXPECT_EQ(LocalizationPackage::Current(), secondPackage);
    secondPackage->SetCurrentLanguage("de");
    EXPECT_EQ(raised, 4);

    // TearDown installs nullptr after this body has ended, when a handler left behind would refer
    // to a dead counter.
    LocalizationPackage::OnLocalize().Remove(token);
}

}  // namespace
