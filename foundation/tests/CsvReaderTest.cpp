/*
 * Pins down the behaviour of the CSV reader, from splitting raw text to filling typed records and
 * loading from other sources. The grammar cases fix how text becomes rows, and the value tests
 * then convert single cells by zero-based row and column. The record tests run the same
 * conversions through the column tags of DishRow and SecretRow. The source fixtures replace shared
 * engine state, the resource root and the web request handler, and put it back in TearDown, so
 * later tests in the process are not affected.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestSupport.h"
#include "engine/web/WebRequest.h"
#include "foundation/core/Exceptions.h"
#include "foundation/csv/CSV.h"
#include "foundation/csv/CSVParser.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Numbering starts at 1, so the value 0 matches no named course. The record tests use that to
// recognise a field that was emptied.
enum class Course { Starter = 1, Main = 2, Dessert = 3 };
// Cells are matched against these names. A text that is not listed, such as 'Soup' or 'Brunch',
// raises an error.
VELMORA_CSV_ENUM(Course, {"Starter", Course::Starter}, {"Main", Course::Main}, {"Dessert", Course::Dessert})

struct DishRow {
    // These defaults mostly differ from an empty value, so a test can tell a field that kept its
    // default (-1, "unnamed") from one that was emptied (0, "").
    int id = -1;
    std::string name = "unnamed";
    double price = -1;
    Course course = Course::Main;
    bool vegan = false;
    int untagged = 99;

    // The first argument is the zero-based column. The untagged member is deliberately absent, so
    // parsing must leave its 99 alone.
    static std::vector<CSVParser::TaggedField<DishRow>> CSVFields() {
        return {CSVParser::Entry(0, &DishRow::id), CSVParser::Entry(1, &DishRow::name),
                CSVParser::Entry(2, &DishRow::price), CSVParser::Entry(3, &DishRow::course),
                CSVParser::Entry(4, &DishRow::vegan)};
    }
};

/// A record whose tagged fields are private.
class SecretRow {
public:
    int Code() const { return code; }
    // A static member may form a pointer to the private field, which is how outside parsing code
    // gets to fill it. Tagging column 1 leaves column 0 unread.
    static std::vector<CSVParser::TaggedField<SecretRow>> CSVFields() {
        return {CSVParser::Entry(1, &SecretRow::code)};
    }

private:
    int code = 0;
};

using Testing::LogCapture;

// ----- Reading the grammar -----

struct GrammarCase {
    const char* description;
    // Held as std::string, as is the text in the cases below, so that it compares and streams as
    // plain bytes.
    std::string text;
    Rows expected;
};

class CsvGrammarTest : public ::testing::TestWithParam<GrammarCase> {};

TEST_P(CsvGrammarTest, SplitsTheTextIntoRowsAndCells) {
    EXPECT_EQ(CSV::Read(GetParam().text).csv, GetParam().expected) << GetParam().description;
}

// Trimming applies to the line before it is split: "  a , b  \t" first becomes "a , b", then
// splits into "a " and " b". Quotes have no meaning here, so "a,b" in quotes still splits at its
// comma. A comma at the end of a line opens one more, empty cell.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvGrammarTest,
    ::testing::Values(
        GrammarCase{"line feeds", "a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        GrammarCase{"carriage return and line feed", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
        GrammarCase{"empty and blank lines are dropped", "\n  \na\r\n\t\r\n\nb\n", {{"a"}, {"b"}}},
        GrammarCase{"lines are trimmed, cells are not", "  a , b  \t", {{"a ", " b"}}},
        GrammarCase{"Unicode spaces at the ends are trimmed", "\xC2\xA0x,y\xE2\x80\x83", {{"x", "y"}}},
        GrammarCase{"a lone carriage return does not end a line", "a\rb", {{"a\rb"}}},
        GrammarCase{"empty cells are kept", "a,,b,", {{"a", "", "b", ""}}},
        GrammarCase{"a double quote is an ordinary character", "\"a,b\",c", {{"\"a", "b\"", "c"}}},
        GrammarCase{"doubled quotes are not an escape", "say \"\"hi\"\",x", {{"say \"\"hi\"\"", "x"}}},
        GrammarCase{"rows may differ in length", "a\nb,c,d", {{"a"}, {"b", "c", "d"}}},
        GrammarCase{"an empty text has no rows", "", {}}));

TEST(CsvTest, CountsRowsOverNonEmptyLinesAndRendersEveryCellWithAComma) {
    CSV table = CSV::Read("a,b\n\nc\n");
    EXPECT_EQ(table.RowCount(), 2);
    // Each cell is followed by a comma and row ends leave no mark, so the text cannot be read back
    // into the same rows.
    EXPECT_EQ(table.ToString(), "a,b,c,");
    // The two iterators come from separate calls, so sequences over one table must be comparable
    // with each other.
    std::vector<std::string> values(table.ValuesEnumerator().begin(), table.ValuesEnumerator().end());
    EXPECT_EQ(values, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CsvTest, TheValuesSequenceSkipsEmptyRows) {
    // Empty rows stand at the start, in the middle and at the end, because an iterator has to step
    // over each of these in a different place. Such rows can only be built directly, since reading
    // drops blank lines.
    CSV table(Rows{{}, {"x"}, {}, {"y", "z"}, {}});
    std::vector<std::string> values;
    for (const auto& value : table.ValuesEnumerator())
        values.push_back(value);
    EXPECT_EQ(values, (std::vector<std::string>{"x", "y", "z"}));
}

// ----- Cell values -----

TEST(CsvValueTest, ConvertsCellsWithTheInvariantCulture) {
    // Trimming the line leaves "42 " in the first cell and " text" in the last. The integer
    // conversion tolerates the space that remains, while the string conversion returns it.
    CSV table = CSV::Read(" 42 ,-7,1.5,1e3,True,false,Dessert,2, text ");
    EXPECT_EQ(table.GetValue<int>(0, 0), 42);
    EXPECT_EQ(table.GetValue<int>(0, 1), -7);
    EXPECT_EQ(table.GetValue<double>(0, 2), 1.5);
    EXPECT_EQ(table.GetValue<float>(0, 3), 1000.0f);
    EXPECT_EQ(table.GetValue<bool>(0, 4), true);
    EXPECT_EQ(table.GetValue<bool>(0, 5), false);
    EXPECT_EQ(table.GetValue<Course>(0, 6), Course::Dessert);
    // An enum cell may hold the number instead of the name: "2" gives Course::Main.
    EXPECT_EQ(table.GetValue<Course>(0, 7), Course::Main);
    EXPECT_EQ(table.GetValue<std::string>(0, 8), " text");
    EXPECT_EQ(table.GetValue<std::int64_t>(0, 1), -7);
}

TEST(CsvValueTest, PastTheEndIsNothingAndANegativeIndexIsRefused) {
    CSV three = CSV::Read("a,b\nc,d\ne,f");
    EXPECT_EQ(three.GetValue<std::string>(5, 0), std::nullopt);
    EXPECT_EQ(three.GetValue<std::string>(0, 9), std::nullopt);
    // The table has rows 0 to 2, so row 3 is the first one past the end. The missing cell gives
    // nothing even for a number type.
    EXPECT_EQ(three.GetValue<int>(3, 0), std::nullopt);
    EXPECT_THROW(three.GetValue<std::string>(-1, 0), Quorvane::ArgumentOutOfRangeException);
    EXPECT_THROW(three.GetValue<std::string>(0, -1), Quorvane::ArgumentOutOfRangeException);
}

TEST(CsvValueTest, BadCellsAreRefusedNamingTheirSourceLineAndColumn) {
    // Row 1 is on line 3: the empty line 2 is not a row.
    const CSV table = CSV::Read("header\n\nx,abc,99999999999,1.5.2,Soup,maybe,-1\n");
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { table.GetValue<int>(1, 1); }, "Line 3, column 2: 'abc' is not a valid Int32."},
        {[&] { table.GetValue<int>(1, 2); },
         "Line 3, column 3: Value was either too large or too small for an Int32."},
        {[&] { table.GetValue<double>(1, 3); }, "Line 3, column 4: '1.5.2' is not a valid Double."},
        {[&] { table.GetValue<Course>(1, 4); }, "Line 3, column 5: Requested value 'Soup' was not found."},
        {[&] { table.GetValue<bool>(1, 5); }, "Line 3, column 6: 'maybe' is not a valid Boolean."},
        {[&] { table.GetValue<unsigned>(1, 6); },
         "Line 3, column 7: Value was either too large or too small for a UInt32."},
    };
    for (const auto& [read, message] : cases) {
        try {
            read();
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << message;
        } catch (const Quorvane::Exception& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    // The loop catches the common base class, so the specific types are checked here: bad form,
    // out of range and unknown enum name differ.
    EXPECT_THROW(table.GetValue<int>(1, 1), Quorvane::FormatException);
    EXPECT_THROW(table.GetValue<int>(1, 2), Quorvane::ArgumentOutOfRangeException);
    EXPECT_THROW(table.GetValue<Course>(1, 4), Quorvane::ArgumentException);
}

// ----- Records -----

TEST(CsvParserTest, SkipsTheTwoHeaderRowsAndKeepsLeadingSpacesOfCells) {
    // Five lines with an empty third one give four rows. The first two rows are skipped as
    // headers, which leaves two records.
    const std::string text = "id,name\r\nint,string\r\n\r\n1,Soup\r\n2, Tea\r\n";
    CSV table = CSV::Read(text);
    EXPECT_EQ(table.RowCount(), 4);

    auto dishes = CSVParser::Parse<DishRow>(text);
    ASSERT_EQ(dishes.size(), 2u);
    EXPECT_EQ(dishes[0].id, 1);
    EXPECT_EQ(dishes[0].name, "Soup");
    EXPECT_EQ(dishes[1].id, 2);
    EXPECT_EQ(dishes[1].name, " Tea");
}

TEST(CsvParserTest, CellsPastTheRowsEndEmptyTheFieldAndUntaggedFieldsKeepTheirValue) {
    // The row has three cells, so columns 3 and 4 do not exist. The course then loses its default
    // Main and becomes 0, which is no named member and is therefore compared as an int.
    auto dishes = CSVParser::Parse<DishRow>("h\nh\n5,Pie,2.5\n");
    ASSERT_EQ(dishes.size(), 1u);
    EXPECT_EQ(dishes[0].id, 5);
    EXPECT_EQ(dishes[0].price, 2.5);
    EXPECT_EQ(static_cast<int>(dishes[0].course), 0);
    EXPECT_FALSE(dishes[0].vegan);
    EXPECT_EQ(dishes[0].untagged, 99);

    // Only the id is present, so the default name "unnamed" is replaced by an empty string.
    auto empty = CSVParser::Parse<DishRow>("h\nh\n7");
    EXPECT_EQ(empty[0].name, "");
}

TEST(CsvParserTest, ACellOfTheWrongFormIsLoggedAndTheRestOfTheTableIsRead) {
    LogCapture log;
    // A malformed cell keeps the field's default, unlike a missing cell, which empties it: "abc"
    // leaves the id at -1 and "x1" leaves the price at -1. Later cells of the same row are still
    // read.
    auto dishes = CSVParser::Parse<DishRow>("h\nh\nabc,Soup,x1,Starter,yes\n3,Tea,1.25,Dessert,true\n");
    ASSERT_EQ(dishes.size(), 2u);
    EXPECT_EQ(dishes[0].id, -1);
    EXPECT_EQ(dishes[0].name, "Soup");
    EXPECT_EQ(dishes[0].price, -1);
    EXPECT_EQ(dishes[0].course, Course::Starter);
    EXPECT_FALSE(dishes[0].vegan);
    EXPECT_EQ(dishes[1].id, 3);
    EXPECT_EQ(dishes[1].course, Course::Dessert);
    EXPECT_TRUE(dishes[1].vegan);
    // Comparing the whole list also proves that the second, well-formed row logs nothing, and that
    // errors appear in column order.
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Failed to parse abc to Int32", "Failed to parse x1 to Double",
                                        "Failed to parse yes to Boolean"}));
}

TEST(CsvParserTest, OtherConversionErrorsEndTheParseNamingTheCell) {
    try {
        CSVParser::Parse<DishRow>("h\nh\n1,Soup,1,Main\n\n2,Tea,1,Brunch\n");
        FAIL();
    } catch (const Quorvane::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Line 5, column 4: Requested value 'Brunch' was not found.");
    }
    // 4294967296 is 2 to the power of 32: well-formed digits that do not fit an Int32. That ends
    // the parse instead of being logged.
    EXPECT_THROW(CSVParser::Parse<DishRow>("h\nh\n4294967296"), Quorvane::ArgumentOutOfRangeException);
}

TEST(CsvParserTest, TwoLinesGiveNoRecordsAndFewerAreRefused) {
    // Two rows are just the headers, which is a valid table without records. With fewer rows the
    // headers themselves are incomplete.
    EXPECT_TRUE(CSVParser::Parse<DishRow>("id\nint\n").empty());
    EXPECT_THROW(CSVParser::Parse<DishRow>("id\n"), Quorvane::ArgumentException);
    EXPECT_THROW(CSVParser::Parse<DishRow>(""), Quorvane::ArgumentException);
}

TEST(CsvParserTest, PrivateTaggedFieldsAreFilled) {
    auto rows = CSVParser::Parse<SecretRow>("h\nh\nx,41\ny,42");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].Code(), 42);
}

// ----- Sources -----

class CsvResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("velmora-csv-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Tables");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a test reads it.
        std::ofstream(folder / "Tables" / "dishes.csv") << "id,name\nint,string\n1,Soup\n";
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(folder);
    }
    void TearDown() override {
        // The root is put back before the folder is deleted, so it never points at a folder that
        // is gone.
        Engine::Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder, previousRoot;
};

TEST_F(CsvResourcesTest, ReadsATextResourceAndRefusesAMissingOne) {
    // The path leaves out the .csv extension. The count of 3 includes both header rows, hence the
    // single record below.
    EXPECT_EQ(CSV::ReadFromResources("Tables/dishes").RowCount(), 3);
    auto dishes = CSVParser::ParseFromResources<DishRow>("Tables/dishes");
    ASSERT_EQ(dishes.size(), 1u);
    EXPECT_EQ(dishes[0].name, "Soup");
    EXPECT_THROW(CSV::ReadFromResources("Tables/missing"), Quorvane::IOException);
}

class CsvWebRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler captures this, so it must be reset before the fixture is destroyed. It
        // returns the current response: an empty one leaves the request open, a filled one answers
        // it at once.
        Engine::WebRequest::SetHandler([this](const std::shared_ptr<Engine::WebRequest>& request) {
            ++requests;
            last = request;
            return response;
        });
    }
    void TearDown() override { Engine::WebRequest::ResetHandler(); }

    int requests = 0;
    std::optional<Engine::WebResponse> response;
    // Keeps the most recent request reachable, so that a test can complete it by hand.
    std::shared_ptr<Engine::WebRequest> last;
};

TEST_F(CsvWebRequestTest, WaitsForTheResponseThenYieldsTheTableAndEnds) {
    // Creating the routine sends nothing. The request goes out on the first MoveNext.
    auto routine = CSV::ReadWebRequest("https://tables.example/dishes.csv");
    EXPECT_EQ(requests, 0);

    // While the response is outstanding, each step succeeds but yields a null table, so callers
    // must check the value and not only the result of MoveNext.
    EXPECT_TRUE(routine->MoveNext());
    EXPECT_EQ(routine->Value(), nullptr);
    EXPECT_TRUE(routine->MoveNext());
    EXPECT_EQ(routine->Value(), nullptr);
    last->Complete({Engine::WebRequestResult::Success, 200, "", "a,b\nc\n", {}});

    EXPECT_TRUE(routine->MoveNext());
    ASSERT_NE(routine->Value(), nullptr);
    EXPECT_EQ(routine->Value()->csv, (Rows{{"a", "b"}, {"c"}}));
    EXPECT_FALSE(routine->MoveNext());
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(last->Url(), "https://tables.example/dishes.csv");
}

TEST_F(CsvWebRequestTest, EveryNewWalkSendsANewRequest) {
    // The answer is ready when the request is sent, so the first step already yields the table and
    // no null steps come before it.
    response = Engine::WebResponse{Engine::WebRequestResult::Success, 200, "", "x", {}};
    auto routine = CSV::ReadWebRequest("https://tables.example/a.csv");
    EXPECT_TRUE(routine->MoveNext());
    EXPECT_FALSE(routine->MoveNext());
    // Reset starts the walk over without reusing the earlier answer, so the count rises to 2.
    routine->Reset();
    EXPECT_TRUE(routine->MoveNext());
    EXPECT_NE(routine->Value(), nullptr);
    EXPECT_EQ(requests, 2);
}

TEST_F(CsvWebRequestTest, AFailedRequestIsAnErrorRatherThanATable) {
    // The error response carries a body, which must not be taken for a table. The message is built
    // from the address and the error text.
    response = Engine::WebResponse{
        Engine::WebRequestResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", "<html>missing</html>", {}};
    auto routine = CSV::ReadWebRequest("https://tables.example/gone.csv");
    try {
        routine->MoveNext();
        FAIL();
    } catch (const Quorvane::IOException& e) {
        EXPECT_STREQ(
            e.what(),
            "Failed to fetch the CSV table at https://tables.example/gone.csv: HTTP/1.1 404 Not Found");
    }
    // The exception finishes the routine: no value is left behind, and a further step ends quietly
    // instead of sending again.
    EXPECT_EQ(routine->Value(), nullptr);
    EXPECT_FALSE(routine->MoveNext());
}

}  // namespace
