/*
 * Checks the game's localization tables against the places that use them. The English table is the
 * reference: its categories form the pattern that recognizes a term, and that pattern is then
 * searched for in quoted texts of the sources and in string values of the JSON resources. The
 * other languages are compared with English term by term. The fixture reads all tables again for
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Both roots are macros that the build has to define as paths.
const fs::path kSourceDir = VELMORA_SOURCE_DIR;
const fs::path kResourcesDir = VELMORA_RESOURCES_DIR;
const fs::path kTablesDir = kResourcesDir / "Localization";

std::string ReadFile(const fs::path& file) {
    // Binary mode reads the bytes as stored, without line end conversion.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

using Table = std::map<std::string, std::string>;

Table ReadTable(const fs::path& file) {
    Table table;
    // The last argument turns exceptions off, so bad JSON gives a discarded value. The failure is
    // then reported with the file's name and the other tables are still read.
    auto json = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        ADD_FAILURE() << file << " is not a JSON object of term texts";
        return table;
    }
    for (auto& [term, text] : json.items()) {
        if (!text.is_string())
            ADD_FAILURE() << file << ": the text of " << term << " is not a string";
        else
            table.emplace(term, text.get<std::string>());
    }
    return table;
}

std::map<std::string, Table> ReadTables() {
    std::map<std::string, Table> tables;
    for (const auto& entry : fs::directory_iterator(kTablesDir)) {
        // The file name without its extension becomes the language key, so en.json is found as
        // "en".
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            tables.emplace(entry.path().stem().string(), ReadTable(entry.path()));
    }
    return tables;
}

/// The categories the English table uses ("Main", "Generic" …), as a pattern of a whole term.
std::regex TermPattern(const Table& english) {
    // The set removes repeats and sorts. Terms Main/play and Generic/ok would give the pattern
    // (Generic|Main)/[a-z0-9_]+, so a path such as images/play is not taken for a term.
    std::set<std::string> categories;
    for (const auto& [term, text] : english)
        categories.insert(term.substr(0, term.find('/')));
    std::string alternatives;
    for (const auto& category : categories)
        alternatives += (alternatives.empty() ? "" : "|") + category;
    return std::regex("(" + alternatives + ")/[a-z0-9_]+");
}

/// Source folders whose strings are not the game's terms: build trees, the repository's own data and
/// tests, whose terms are fixtures.
bool SkippedFolder(const fs::path& folder) {
    const std::string name = folder.filename().string();
    return name.starts_with("build") || name.starts_with(".") || name == "tests";
}

/// term → the first place that names it.
using Uses = std::map<std::string, std::string>;

/// Every quoted text of a source file that is a whole term. Each quote is tried as an opening one, so an
/// escaped quote or a quote character literal cannot hide the literals after it.
void CollectFromSources(const std::regex& pattern, Uses& uses) {
    for (auto it = fs::recursive_directory_iterator(kSourceDir); it != fs::recursive_directory_iterator();
         ++it) {
        if (it->is_directory()) {
            if (SkippedFolder(it->path()))
                it.disable_recursion_pending();
            continue;
        }
        const auto extension = it->path().extension();
        if (extension != ".cpp" && extension != ".h")
            continue;
        const std::string text = ReadFile(it->path());
        for (auto open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
            // The search stops at a line end as well, so a quote without a partner on its line is
            // passed over and does not pair with one further down.
            const auto close = text.find_first_of("\"\n", open + 1);
            if (close == std::string::npos || text[close] != '"')
                continue;
            const std::string quoted = text.substr(open + 1, close - open - 1);
            // Looking for a slash first is cheap and spares most quoted texts the much slower
            // regex match.
            if (quoted.find('/') != std::string::npos && std::regex_match(quoted, pattern))
                uses.emplace(quoted, fs::relative(it->path(), kSourceDir).string());
        }
    }
}

void CollectFromJson(const nlohmann::json& json, const std::regex& pattern, const std::string& where,
                     Uses& uses) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (std::regex_match(text, pattern))
            uses.emplace(text, where);
    } else if (json.is_structured()) {
        // Iterating an object gives its values, so keys are not collected as terms. The file name
        // is passed down unchanged for the report.
        for (const auto& element : json)
            CollectFromJson(element, pattern, where, uses);
    }
}

void CollectFromResources(const std::regex& pattern, Uses& uses) {
    for (auto it = fs::recursive_directory_iterator(kResourcesDir); it != fs::recursive_directory_iterator();
         ++it) {
        if (it->is_directory()) {
            // The tables hold the translations themselves, not uses of terms, so they are left
            // out. The comparison works because both paths are built from kResourcesDir.
            if (it->path() == kTablesDir)
                it.disable_recursion_pending();
            continue;
        }
        if (it->path().extension() != ".json")
            continue;
        const std::string where = fs::relative(it->path(), kResourcesDir).string();
        auto json = nlohmann::json::parse(ReadFile(it->path()), nullptr, false);
        if (json.is_discarded()) {
            ADD_FAILURE() << where << " is not valid JSON, so its terms cannot be checked";
            continue;
        }
        CollectFromJson(json, pattern, where, uses);
    }
}

/// The "{n}" placeholders of a text.
std::set<std::string> Placeholders(const std::string& text) {
    // Static, so the regex is compiled once and not for each text. A format after the number is
    // part of the match, so {0} and {0:N1} count as different placeholders. The result is a set,
    // which lets a translation reorder or repeat them.
    static const std::regex placeholder(R"(\{\d+[^}]*\})");
    std::set<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), placeholder);
         match != std::sregex_iterator(); ++match)
        found.insert(match->str());
    return found;
}

class LocalizationTermsTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables = ReadTables();
        // Must come before at("en"), which would throw without the table. A failed assertion here
        // also keeps the test body from running.
        ASSERT_TRUE(tables.contains("en")) << "no English table in " << kTablesDir;
        english = tables.at("en");
        ASSERT_FALSE(english.empty());
    }

    std::map<std::string, Table> tables;
    Table english;
};

TEST_F(LocalizationTermsTest, EveryTermTheGameNamesHasAnEnglishText) {
    const std::regex pattern = TermPattern(english);
    Uses uses;
    CollectFromSources(pattern, uses);
    CollectFromResources(pattern, uses);

    // Without this check a scan that found nothing would pass, as the loop below would have
    // nothing to test.
    EXPECT_FALSE(uses.empty()) << "no terms found; the scan is not looking in the right places";
    for (const auto& [term, where] : uses) {
        auto text = english.find(term);
        EXPECT_TRUE(text != english.end() && !text->second.empty())
            << "\"" << term << "\" (named in " << where << ") has no English text";
    }
}

TEST_F(LocalizationTermsTest, EveryTermIsACategoryAndAName) {
    const std::regex shape("[A-Z][A-Za-z]*/[a-z0-9_]+");
    // The upgrade menu's names of every dish type and of every cook, its table bonus and its level line are
    // the terms the game names without a category; the continue offer's description names its term with a
    // space.
    const std::set<std::string> uncategorised{"Dish", "Worker", "Number of Chairs", "Level: {0}",
                                              "Main/reward_last push"};
    // This runs over all languages, so a malformed term is reported even if it appears in just one
    // translation.
    for (const auto& [language, table] : tables) {
        for (const auto& [term, text] : table) {
            EXPECT_TRUE(std::regex_match(term, shape) || uncategorised.contains(term))
                << language << ": \"" << term << "\"";
        }
    }
}

TEST_F(LocalizationTermsTest, EveryLanguageTranslatesTheEnglishTermsWithTheSamePlaceholders) {
    // Makes sure there is a translation to compare, since with the English table alone the loop
    // would compare it with itself.
    ASSERT_TRUE(tables.contains("de")) << "no German table";
    for (const auto& [language, table] : tables) {
        for (const auto& [term, text] : english) {
            auto translation = table.find(term);
            if (translation == table.end() || translation->second.empty()) {
                ADD_FAILURE() << language << " has no text for \"" << term << "\"";
                // Goes on to the next term, because there is no text whose placeholders could be
                // compared.
                continue;
            }
            EXPECT_EQ(Placeholders(translation->second), Placeholders(text))
                << language << ": \"" << term << "\"";
        }
        // The opposite direction: a term English lacks is a leftover or a misspelling that the
        // loop above cannot see.
        for (const auto& [term, text] : table)
            EXPECT_TRUE(english.contains(term)) << language << " has \"" << term << "\", which English lacks";
    }
}

}  // namespace
