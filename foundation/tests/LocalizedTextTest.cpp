/*
 * Checks that localized texts turn terms into translations, fall back to the term itself, keep
 * what they have read and fill placeholders. The fixture installs an in-memory package before each
 * test and uninstalls it afterwards. Texts and the provider reach that package through the global
 * LocalizationPackage, while the tests hold a borrowed pointer to the same object to count
 * lookups, read the last options or switch the language. A switch raises an event that static
 * texts follow, whereas a plain text keeps its first translation.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Exceptions.h"
#include "foundation/data/DummyLocalizationProvider.h"
#include "foundation/data/LocalizationProvider.h"
#include "foundation/data/LocalizedText.h"
#include "foundation/data/StaticLocalizedText.h"
#include "foundation/numbers/CultureInfo.h"
#include "platform/localization/LocalizationPackage.h"

namespace {

using Quorvane::FormatException;
using Quorvane::LocalizedText;
using Quorvane::StaticLocalizedText;

/// A package of fixed tables that records how it was asked.
class TableLocalization : public Platform::ILocalization {
public:
    explicit TableLocalization(std::map<std::string, std::map<std::string, std::string>> tables)
        : tables(std::move(tables)) {}

    std::optional<std::string> GetTranslation(const std::string& term,
                                              const Platform::TranslationOptions& options) const override {
        // Counted and recorded before the search, so a lookup that finds nothing still leaves its
        // trace for the tests.
        ++lookups;
        lastOptions = options;
        // An empty override means the current language. A non-empty one applies to this call alone
        // and leaves current untouched.
        const auto& language = options.overrideLanguage.empty() ? current : options.overrideLanguage;
        auto table = tables.find(language);
        if (table == tables.end())
            return std::nullopt;
        auto text = table->second.find(term);
        if (text == table->second.end())
            return std::nullopt;
        return text->second;
    }
    const std::string& CurrentLanguage() const override { return current; }
    bool SetCurrentLanguage(const std::string& code) override {
        // An unknown code returns before anything changes, so listeners are not told of a switch
        // that did not happen.
        if (!tables.contains(code))
            return false;
        // The new code must be stored before the event is raised: a listener that looks its term
        // up again during Invoke would otherwise still get the old language.
        current = code;
        onLocalize.Invoke();
        return true;
    }
    const std::string& DeviceLanguage() const override { return current; }
    std::vector<std::string> KnownLanguages() const override { return {}; }
    bool HasLanguage(const std::string& code) const override { return tables.contains(code); }
    std::vector<std::string> FontFallbacks(const std::string&) const override { return {}; }
    Engine::Event<>& OnLocalize() override { return onLocalize; }

    // Mutable because GetTranslation is const yet has to record each call.
    mutable int lookups = 0;
    mutable Platform::TranslationOptions lastOptions;

private:
    std::map<std::string, std::map<std::string, std::string>> tables;
    std::string current = "en";
    Engine::Event<> onLocalize;
};

class LocalizedTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "Main/only_english" has no German entry, which the fallback test relies on, and
        // "Main/broken" never closes its placeholder, so formatting it must fail. Adding or
        // removing entries here can change what those tests prove.
        auto tables =
            std::make_unique<TableLocalization>(std::map<std::string, std::map<std::string, std::string>>{
                {"en",
                 {{"Main/feedback_hands_full", "Your hands are full!"},
                  {"Main/coins", "{0} coins"},
                  {"Main/score", "{0} of {1}"},
                  {"Main/only_english", "Only in English"},
                  {"Main/broken", "{0"},
                  {"Main/braces", "{{{0}}}"}}},
                {"de",
                 {{"Main/feedback_hands_full", "Du hast keine Hand mehr frei!"},
                  {"Main/coins", "{0} Münzen"},
                  {"Main/score", "{0} von {1}"}}}});
        package = tables.get();
        // Ownership passes to the package holder here. The raw pointer is taken beforehand because
        // a moved-from unique_ptr is null.
        Platform::LocalizationPackage::Install(std::move(tables));
    }
    // The installed package is global state, so it is taken out again to keep one test's tables
    // from reaching the next.
    void TearDown() override { Platform::LocalizationPackage::Install(nullptr); }

    // Borrowed, not owned. It is set again by each SetUp call.
    TableLocalization* package = nullptr;
};

TEST_F(LocalizedTextTest, ReadsTheTranslationOfTheCurrentLanguage) {
    LocalizedText text("Main/feedback_hands_full");
    StaticLocalizedText staticText("Main/feedback_hands_full");

    EXPECT_EQ(text.Value(), "Your hands are full!");
    EXPECT_EQ(staticText.Value(), "Your hands are full!");
    EXPECT_EQ(std::string(text), "Your hands are full!");
    EXPECT_EQ(staticText.ToString(), "Your hands are full!");
}

TEST_F(LocalizedTextTest, ATermWithoutTranslationShowsTheTermItself) {
    EXPECT_EQ(LocalizedText("Generic/generic_no_internet").Value(), "Generic/generic_no_internet");
    EXPECT_EQ(StaticLocalizedText("Generic/generic_no_internet").Value(), "Generic/generic_no_internet");
}

TEST_F(LocalizedTextTest, WithoutAPackageEveryTextIsItsTerm) {
    Platform::LocalizationPackage::Install(nullptr);

    EXPECT_EQ(LocalizedText("Main/coins").Value(), "Main/coins");
    EXPECT_EQ(Quorvane::LocalizationProvider::Instance().GetTranslation("Main/coins"), "Main/coins");
}

TEST_F(LocalizedTextTest, AsksForDisplayShapingWithoutParameters) {
    // The result is dropped on purpose: the call is made only so that the package records the
    // options a plain text asks with.
    LocalizedText("Main/coins").Value();

    const auto& options = package->lastOptions;
    EXPECT_TRUE(options.fixForRtl);
    EXPECT_EQ(options.maxLineLengthForRtl, 0);
    EXPECT_TRUE(options.ignoreRtlNumbers);
    EXPECT_FALSE(options.applyParameters);
    EXPECT_EQ(options.localParametersRoot, nullptr);
    EXPECT_EQ(options.overrideLanguage, "");
    EXPECT_TRUE(options.allowLocalizedParameters);
}

TEST_F(LocalizedTextTest, TranslatesOnceAndKeepsTheText) {
    LocalizedText text("Main/coins");
    text.Value();
    text.Value();
    LocalizedText missing("Main/missing");
    missing.Value();
    missing.Value();

    // Four Value calls make two lookups, one for each text. The missing term counts once as well,
    // so a fallback is kept just like a found translation.
    EXPECT_EQ(package->lookups, 2);
}

TEST_F(LocalizedTextTest, AfterALanguageChangeOnlyTheStaticTextFollows) {
    LocalizedText text("Main/feedback_hands_full");
    StaticLocalizedText staticText("Main/feedback_hands_full");
    // Both texts are read before the switch so that each already holds the English text. Without
    // this the plain text would do its first lookup in German and prove nothing about keeping.
    text.Value();
    staticText.Value();

    package->SetCurrentLanguage("de");

    EXPECT_EQ(text.Value(), "Your hands are full!");
    EXPECT_EQ(staticText.Value(), "Du hast keine Hand mehr frei!");
    EXPECT_EQ(LocalizedText("Main/feedback_hands_full").Value(), "Du hast keine Hand mehr frei!");
}

TEST_F(LocalizedTextTest, AStaticTextMissingInTheNewLanguageFallsBackToItsTerm) {
    StaticLocalizedText staticText("Main/only_english");
    EXPECT_EQ(staticText.Value(), "Only in English");

    package->SetCurrentLanguage("de");

    // The lookup is repeated in German, finds no entry and yields the term, not the English text
    // read earlier.
    EXPECT_EQ(staticText.Value(), "Main/only_english");
}

TEST_F(LocalizedTextTest, AStaticTextMadeBeforeThePackageIsInstalledFollowsIt) {
    Platform::LocalizationPackage::Install(nullptr);
    StaticLocalizedText staticText("Main/coins");
    EXPECT_EQ(staticText.Value(), "Main/coins");

    // Calling SetUp again installs a fresh package and points the fixture at it. The static text
    // was made while none was installed, so its link to the event cannot depend on one particular
    // package.
    SetUp();

    EXPECT_EQ(staticText.Value(), "{0} coins");
}

TEST_F(LocalizedTextTest, ADisposedStaticTextKeepsItsLastText) {
    StaticLocalizedText staticText("Main/feedback_hands_full");
    // Read once before disposal so that there is a text to keep. The second Dispose below must
    // have no further effect.
    staticText.Value();
    staticText.Dispose();
    staticText.Dispose();

    package->SetCurrentLanguage("de");

    EXPECT_EQ(staticText.Value(), "Your hands are full!");
}

TEST_F(LocalizedTextTest, ADestroyedStaticTextStopsListening) {
    const auto before = Platform::LocalizationPackage::OnLocalize().Count();
    { StaticLocalizedText staticText("Main/coins"); }

    // Compared with the count taken earlier, not with zero, so other listeners do not matter. The
    // switch that follows raises the event once more, which would call into a destroyed object if
    // its listener were still registered.
    EXPECT_EQ(Platform::LocalizationPackage::OnLocalize().Count(), before);
    package->SetCurrentLanguage("de");
}

TEST_F(LocalizedTextTest, FormatFillsPlaceholdersInTheCurrentLanguage) {
    LocalizedText score("Main/score");
    StaticLocalizedText coins("Main/coins");

    EXPECT_EQ(score.Format(3, 5), "3 of 5");
    EXPECT_EQ(coins.Format("12"), "12 coins");
    package->SetCurrentLanguage("de");
    EXPECT_EQ(coins.Format(12), "12 Münzen");
    // The vector overload spreads its elements over the placeholders: "1" fills {0} and "2" fills
    // {1}.
    EXPECT_EQ(LocalizedText("Main/score").Format(std::vector<std::string>{"1", "2"}), "1 von 2");
}

TEST_F(LocalizedTextTest, FormatIgnoresExtraArgumentsAndKeepsEscapedBraces) {
    EXPECT_EQ(LocalizedText("Main/coins").Format(7, 8, 9), "7 coins");
    // In "{{{0}}}" the outer pairs are escaped braces around the placeholder {0}, so "x" gives
    // "{x}".
    EXPECT_EQ(LocalizedText("Main/braces").Format("x"), "{x}");
    EXPECT_EQ(LocalizedText("Main/feedback_hands_full").Format(1), "Your hands are full!");
}

TEST_F(LocalizedTextTest, FormatRaisesAFormatErrorForMissingArgumentsOrAMalformedText) {
    // "{0} of {1}" needs two arguments. With one, index 1 has no value, which is an error and not
    // an empty gap.
    EXPECT_THROW(LocalizedText("Main/score").Format(1), FormatException);
    EXPECT_THROW(LocalizedText("Main/score").Format(std::vector<std::string>{"1"}), FormatException);
    EXPECT_THROW(StaticLocalizedText("Main/broken").Format(1), FormatException);
}

TEST_F(LocalizedTextTest, FormatWithAProviderRestoresTheCultureAfterwards) {
    const Quorvane::CultureInfo german("de-DE", "German (Germany)", ",", ".");
    // Copied into a string, so the final comparison is against the name as it was before any
    // formatting.
    const std::string before = Quorvane::CultureInfo::CurrentCulture().Name();

    EXPECT_EQ(LocalizedText("Main/score").Format(german, 1, 2), "1 of 2");
    // The failing call sits between two good ones, so the culture check at the end also covers the
    // path where Format leaves by an exception.
    EXPECT_THROW(LocalizedText("Main/score").Format(german, 1), FormatException);
    EXPECT_EQ(LocalizedText("Main/score").Format(german, std::vector<std::string>{"a", "b"}), "a of b");

    EXPECT_EQ(Quorvane::CultureInfo::CurrentCulture().Name(), before);
}

TEST_F(LocalizedTextTest, TheProviderReturnsTheTranslationOrTheTerm) {
    auto& provider = Quorvane::LocalizationProvider::Instance();

    EXPECT_EQ(provider.GetTranslation("Main/coins"), "{0} coins");
    // The trailing "de" overrides the language for this one call. The last check of the test shows
    // that the package itself stays on English.
    EXPECT_EQ(provider.GetTranslation("Main/coins", true, 0, true, false, nullptr, "de"), "{0} Münzen");
    EXPECT_EQ(provider.GetTranslation("Main/missing"), "Main/missing");
    EXPECT_EQ(package->CurrentLanguage(), "en");
}

TEST_F(LocalizedTextTest, TheProviderPassesItsOptionsOn) {
    // The first four options are the opposite of, or differ from, what a plain text sends by
    // default, so an option that is dropped on the way shows up below.
    Quorvane::LocalizationProvider::Instance().GetTranslation("Main/coins", false, 12, false, true, nullptr,
                                                              "de");

    const auto& options = package->lastOptions;
    EXPECT_FALSE(options.fixForRtl);
    EXPECT_EQ(options.maxLineLengthForRtl, 12);
    EXPECT_FALSE(options.ignoreRtlNumbers);
    EXPECT_TRUE(options.applyParameters);
    EXPECT_EQ(options.overrideLanguage, "de");
    EXPECT_TRUE(options.allowLocalizedParameters);
}

TEST_F(LocalizedTextTest, TheDummyProviderShowsTermsUnchanged) {
    EXPECT_EQ(Quorvane::DummyLocalizationProvider::Instance().GetTranslation("Main/coins"), "Main/coins");
    // Zero lookups show that the dummy never reaches the installed package. The returned term
    // alone would not, since a missing translation looks the same.
    EXPECT_EQ(package->lookups, 0);
}

}  // namespace
