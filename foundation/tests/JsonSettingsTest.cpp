/*
 * Checks the JSON layer by writing small records to text, comparing that text exactly, and reading
 * it back. The records declare their members through the VELMORA_JSON macros, which
 * Json::Serialize and Json::Deserialize then work from. JsonSettingsTest initializes the
 * serializer and registers the subtypes before its tests run, and the suites for bad input and
 * scalar ranges derive from it to get the same registrations. The name resolver and the date
 * converter are called directly and need no such setup.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/json/Json.h"
#include "foundation/json/JsonSerializationInitializer.h"

namespace {

using Quorvane::FormatException;
using Quorvane::InvalidOperationException;
namespace Json = Quorvane::Json;
using Quorvane::Serialization::Json::ContractResolvers::QuorvaneContractResolver;

// The gaps in the numbers matter: enums are written as their value, so Saga appears as 3 and
// Generic as 1000 in the expected texts, which a position in the list could not produce.
enum class MapKind { Restaurant = 0, Saga = 3, Generic = 1000 };

// The initial values differ on purpose from the plain defaults 0 and "", so a test can tell
// whether a member was set by the constructor or by the reader.
struct Counters {
    int count = 7;
    std::string label = "preset";
    VELMORA_JSON_RECORD(Counters, count, label)
};

// Covers text, integer and enum keys, which all share one array form in JSON.
struct Scores {
    std::map<std::string, int> byName;
    std::unordered_map<int, int> byId;
    std::map<MapKind, float> byMap;
    VELMORA_JSON_RECORD(Scores, byName, byId, byMap)
};

// Holds one member of each supported kind. Level and IAPData start with capitals to exercise the
// renaming to "level" and "iapData", and steps starts filled so that a read which appended to it
// would be noticed.
struct Tuning {
    int Level = 0;
    int IAPData = 0;
    bool enabled = false;
    double ratio = 0;
    float speed = 0;
    MapKind map = MapKind::Restaurant;
    std::optional<int> limit;
    std::vector<int> steps = {1, 2, 3};
    std::set<std::string> tags;
    Counters counters;
    Engine::Vector2 offset;
    Engine::Vector2Int cell;
    Engine::Vector3 position;
    Engine::Vector4 tint;
    SemanticVersion version;
    std::chrono::system_clock::time_point since;
    VELMORA_JSON_RECORD(Tuning, Level, IAPData, enabled, ratio, speed, map, limit, steps, tags, counters,
                        offset, cell, position, tint, version, since)
};

// musicVolume declares 1.0 as its default, so 1.0 is what gets left out and what a missing key
// reads as, in place of 0. The explicit name "LegacyCount" still goes through the camel case rule
// and is written as "legacyCount".
struct Options {
    std::string language;
    float musicVolume = 1.0f;
    int legacyCount = 0;
    VELMORA_JSON_RECORD_FIELDS(Options, VELMORA_JSON_FIELD(language),
                               VELMORA_JSON_FIELD_DEFAULT(musicVolume, 1.0f),
                               VELMORA_JSON_FIELD_NAMED(legacyCount, "LegacyCount"))
};

// The virtual destructor makes the type polymorphic, which dynamic_cast and typeid need below and
// which lets a subtype be deleted through a pointer to this base.
struct RewardData {
    virtual ~RewardData() = default;
    int amount = 0;
    VELMORA_JSON_RECORD(RewardData, amount)
};

// Lists just its own member; the inherited amount comes from the base record and is written before
// map.
struct CoinRewardData : RewardData {
    MapKind map = MapKind::Restaurant;
    VELMORA_JSON_DERIVED_RECORD(CoinRewardData, RewardData, map)
};

// Registered without a name, so its "$type" is the bare "GemRewardData".
struct GemRewardData : RewardData {
    bool doubled = false;
    VELMORA_JSON_DERIVED_RECORD(GemRewardData, RewardData, doubled)
};

// Has a record declaration but no accepted registration, which is the state the failing write and
// the name conflict tests rely on.
struct UnregisteredRewardData : RewardData {
    VELMORA_JSON_DERIVED_RECORD(UnregisteredRewardData, RewardData)
};

// Being abstract, it cannot be created by the reader itself, so JSON for an IQuest has to name a
// registered subtype in "$type".
struct IQuest {
    virtual ~IQuest() = default;
    virtual int Goal() const = 0;
};

struct CollectQuest : IQuest {
    int goal = 0;
    int Goal() const override { return goal; }
    VELMORA_JSON_RECORD(CollectQuest, goal)
};

// Holds subtypes through each kind of pointer used here: unique, shared, inside a vector, and
// through an interface.
struct Inventory {
    std::unique_ptr<RewardData> main;
    std::shared_ptr<RewardData> shared;
    std::vector<std::unique_ptr<RewardData>> rewards;
    std::unique_ptr<IQuest> quest;
    VELMORA_JSON_RECORD(Inventory, main, shared, rewards, quest)
};

// Shows that the record macro also works inside a template, where the member's type depends on T.
template <class T>
struct Container {
    T model{};
    std::optional<std::string> metadata;
    VELMORA_JSON_RECORD(Container, model, metadata)
};

class JsonSettingsTest : public ::testing::Test {
protected:
    // Googletest runs this once for each suite that inherits it, so in one process the same
    // registrations are made several times. That works because repeating an identical registration
    // is accepted.
    static void SetUpTestSuite() {
        Quorvane::Serialization::JsonSerializationInitializer::Initialize();
        Json::RegisterType<CoinRewardData, RewardData>("Velmora.CoinRewardData");
        Json::RegisterType<GemRewardData, RewardData>();
        Json::RegisterType<CollectQuest, IQuest>("Velmora.CollectQuest");
    }
};

TEST(QuorvaneContractResolverTest, MemberNamesBecomeCamelCase) {
    // A leading run of capitals is lowered, except that its last letter stays when a lower case
    // letter follows: in "ABCdef" the C begins the next word, giving "abCdef". A space ends the
    // run, so "FOO bar" becomes "foo bar". A name that does not start with a capital, such as
    // "_Hidden", is unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"ActiveMapId", "activeMapId"},
        {"IAPData", "iapData"},
        {"ID", "id"},
        {"URL", "url"},
        {"maxEnergy", "maxEnergy"},
        {"X", "x"},
        {"ABCdef", "abCdef"},
        {"", ""},
        {"FOO bar", "foo bar"},
        {"_Hidden", "_Hidden"},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(QuorvaneContractResolver::ResolvePropertyName(name), expected) << name;
    }
}

TEST_F(JsonSettingsTest, MembersAtTheirDefaultAreLeftOut) {
    Counters counters;
    // What counts as default is the type's 0 and "", not the initial 7 and "preset". A Counters
    // left as constructed would therefore be written with both members.
    counters.count = 0;
    counters.label = "";
    EXPECT_EQ(Json::Serialize(counters), "{}");
}

TEST_F(JsonSettingsTest, MissingMembersReadAsTheirDefaultOverridingTheConstructor) {
    // This mirrors the omission on writing: a count of 0 is left out of the text, so a missing
    // count has to read as 0. Keeping the constructor's 7 would change the value in a round trip.
    Counters counters = Json::Deserialize<Counters>("{}");
    EXPECT_EQ(counters.count, 0);
    EXPECT_EQ(counters.label, "");
}

TEST_F(JsonSettingsTest, GivenMembersReplaceTheConstructorValues) {
    // The unknown key holds an array, so the reader has to skip a whole nested value and not just
    // a scalar.
    Counters counters = Json::Deserialize<Counters>(R"({"count":3,"label":"x","unknown":[1,2]})");
    EXPECT_EQ(counters.count, 3);
    EXPECT_EQ(counters.label, "x");
}

TEST_F(JsonSettingsTest, DictionariesAreArraysOfKeyValueObjects) {
    Scores scores;
    scores.byName["x"] = 1;
    scores.byMap[MapKind::Saga] = 0.5f;
    // An empty dictionary is still written as [], unlike a scalar at its default.
    EXPECT_EQ(Json::Serialize(scores),
              R"({"byName":[{"key":"x","value":1}],"byId":[],"byMap":[{"key":3,"value":0.5}]})");
    // The entry with key 1000 has no value and reads as 0.0, while the absent byId reads as an
    // empty map.
    Scores read = Json::Deserialize<Scores>(R"({"byName":[{"key":"x","value":1}],"byMap":[{"key":1000}]})");
    EXPECT_EQ(read.byName, (std::map<std::string, int>{{"x", 1}}));
    EXPECT_TRUE(read.byId.empty());
    EXPECT_EQ(read.byMap, (std::map<MapKind, float>{{MapKind::Generic, 0.0f}}));
}

TEST_F(JsonSettingsTest, EveryKindOfMemberRoundTrips) {
    Tuning tuning;
    tuning.Level = 4;
    tuning.IAPData = -2;
    tuning.enabled = true;
    // The double and the float are both expected as the short text 0.1, and each must read back to
    // exactly the value it had in its own precision.
    tuning.ratio = 0.1;
    tuning.speed = 0.1f;
    tuning.map = MapKind::Generic;
    // An optional that holds 0 differs from an empty one, so "limit":0 must be written although a
    // plain int of 0 would be dropped.
    tuning.limit = 0;
    tuning.steps = {5};
    // A std::set iterates in sorted order, so the text has "a" before "b" whatever the order given
    // here.
    tuning.tags = {"b", "a"};
    tuning.counters.count = 9;
    tuning.offset = {1.5f, -2};
    // Integer vector components are written like floating ones, as 3.0 and 4.0, and must still
    // read back as integers.
    tuning.cell = {3, 4};
    tuning.position = {1, 2, 3};
    tuning.tint = {0.25f, 0.5f, 0.75f, 1};
    tuning.version = SemanticVersion(1, 10, 0);
    // The quarter second is written as .25, without the trailing zero of 250 milliseconds.
    tuning.since = std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + std::chrono::hours(8) +
                   std::chrono::milliseconds(250);

    std::string text = Json::Serialize(tuning);
    EXPECT_EQ(
        text,
        R"({"level":4,"iapData":-2,"enabled":true,"ratio":0.1,"speed":0.1,"map":1000,"limit":0,"steps":[5],)"
        R"("tags":["a","b"],"counters":{"count":9,"label":"preset"},"offset":{"x":1.5,"y":-2.0},)"
        R"("cell":{"x":3.0,"y":4.0},"position":{"x":1.0,"y":2.0,"z":3.0},)"
        R"("tint":{"x":0.25,"y":0.5,"z":0.75,"w":1.0},"version":"1.10.0",)"
        R"("since":"2024-03-01T08:00:00.25Z"})");

    Tuning read = Json::Deserialize<Tuning>(text);
    EXPECT_EQ(read.Level, 4);
    EXPECT_EQ(read.IAPData, -2);
    EXPECT_TRUE(read.enabled);
    EXPECT_EQ(read.ratio, 0.1);
    EXPECT_EQ(read.speed, 0.1f);
    EXPECT_EQ(read.map, MapKind::Generic);
    EXPECT_EQ(read.limit, 0);
    EXPECT_EQ(read.steps, std::vector<int>{5});
    EXPECT_EQ(read.tags, (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(read.counters.count, 9);
    EXPECT_EQ(read.offset, (Engine::Vector2{1.5f, -2}));
    EXPECT_EQ(read.cell, (Engine::Vector2Int{3, 4}));
    EXPECT_EQ(read.position, (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(read.tint, (Engine::Vector4{0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(read.version, SemanticVersion(1, 10, 0));
    EXPECT_EQ(read.since, tuning.since);
}

TEST_F(JsonSettingsTest, AllDefaultRecordKeepsOnlyItsCollectionsAndNestedRecords) {
    Tuning tuning;
    // Without clearing, the initial 1, 2, 3 would be written.
    tuning.steps.clear();
    // Reading "{}" is a short way to get a Counters with 0 and "" in place of its initial values.
    tuning.counters = Json::Deserialize<Counters>("{}");
    // Empty collections and nested records stay in the text even when they have nothing to say,
    // while zero vectors, the empty optional, and the untouched version and time are left out.
    EXPECT_EQ(Json::Serialize(tuning), R"({"steps":[],"tags":[],"counters":{}})");
}

TEST_F(JsonSettingsTest, CollectionsAndNestedRecordsAreReplacedNotMerged) {
    // The steps must become just 9, not 1, 2, 3, 9. The label missing from the nested object reads
    // as "", so the nested record does not keep its initial "preset" either.
    Tuning read = Json::Deserialize<Tuning>(R"({"steps":[9],"counters":{"count":2}})");
    EXPECT_EQ(read.steps, std::vector<int>{9});
    EXPECT_EQ(read.counters.count, 2);
    EXPECT_EQ(read.counters.label, "");

    Tuning missing = Json::Deserialize<Tuning>("{}");
    EXPECT_TRUE(missing.steps.empty());
    EXPECT_EQ(missing.counters.count, 0);
    EXPECT_EQ(missing.counters.label, "");
}

TEST_F(JsonSettingsTest, AnIntegerVectorMissingAComponentReadsItAsZero) {
    // Covers three ways a vector can be incomplete: one component absent, the whole value null,
    // and two components absent. Each gap reads as 0.
    Tuning read = Json::Deserialize<Tuning>(R"({"cell":{"x":3.0},"offset":null,"position":{"z":-1}})");
    EXPECT_EQ(read.cell, (Engine::Vector2Int{3, 0}));
    EXPECT_EQ(read.offset, (Engine::Vector2{0, 0}));
    EXPECT_EQ(read.position, (Engine::Vector3{0, 0, -1}));
}

TEST_F(JsonSettingsTest, DeclaredDefaultsAndExplicitNamesApply) {
    Options options;
    EXPECT_EQ(Json::Serialize(options), "{}");
    // 0 differs from the declared default of 1.0, so it has to be written; if it were dropped, a
    // muted volume would come back as full volume.
    options.musicVolume = 0;
    options.legacyCount = 2;
    EXPECT_EQ(Json::Serialize(options), R"({"musicVolume":0.0,"legacyCount":2})");
    Options read = Json::Deserialize<Options>(R"({"language":"fr"})");
    EXPECT_EQ(read.language, "fr");
    EXPECT_EQ(read.musicVolume, 1.0f);
}

TEST_F(JsonSettingsTest, AMemberWithoutAnExactKeyIsReadFromAKeyThatDiffersOnlyInCase) {
    struct Case {
        const char* text;
        int legacyCount;
        std::string language;
    };
    // The third case gives both spellings with the exact one last, and 6 wins over 5. The fourth
    // has an underscore, which is more than a difference in case, so the member stays at 0.
    for (const Case& c :
         {Case{R"({"LegacyCount":3,"LANGUAGE":"de"})", 3, "de"}, Case{R"({"legacycount":4})", 4, ""},
          Case{R"({"LegacyCount":5,"legacyCount":6})", 6, ""}, Case{R"({"legacy_count":7})", 0, ""}}) {
        SCOPED_TRACE(c.text);
        Options read = Json::Deserialize<Options>(c.text);
        EXPECT_EQ(read.legacyCount, c.legacyCount) << "the exact key wins, no other spelling matches";
        EXPECT_EQ(read.language, c.language);
        EXPECT_EQ(read.musicVolume, 1.0f);
    }
    Options written;
    written.legacyCount = 3;
    EXPECT_EQ(Json::Serialize(written), R"({"legacyCount":3})") << "written in camel case as before";
}

TEST_F(JsonSettingsTest, SubtypeHeldAsItsBaseIsWrittenWithTypeFirst) {
    Inventory inventory;
    auto coins = std::make_unique<CoinRewardData>();
    coins->amount = 5;
    coins->map = MapKind::Saga;
    inventory.main = std::move(coins);
    // The object's real type equals the declared one, so no "$type" is expected for it.
    inventory.shared = std::make_shared<RewardData>();
    inventory.shared->amount = 2;
    inventory.rewards.push_back(std::make_unique<GemRewardData>());
    // A null element must keep its place as null, since dropping it would shift the elements after
    // it.
    inventory.rewards.push_back(nullptr);
    auto quest = std::make_unique<CollectQuest>();
    quest->goal = 12;
    inventory.quest = std::move(quest);

    std::string text = Json::Serialize(inventory);
    // The gem reward has amount 0 and doubled false, both left out, so "$type" is all that
    // remains. It is still needed, as without it the element would read back as a plain
    // RewardData.
    EXPECT_EQ(
        text,
        R"({"main":{"$type":"Velmora.CoinRewardData","amount":5,"map":3},"shared":{"amount":2},)"
        R"("rewards":[{"$type":"GemRewardData"},null],"quest":{"$type":"Velmora.CollectQuest","goal":12}})");

    Inventory read = Json::Deserialize<Inventory>(text);
    auto* readCoins = dynamic_cast<CoinRewardData*>(read.main.get());
    // Stops the test here when the subtype was lost, before the null pointer is used.
    ASSERT_NE(readCoins, nullptr);
    EXPECT_EQ(readCoins->amount, 5);
    EXPECT_EQ(readCoins->map, MapKind::Saga);
    ASSERT_NE(read.shared, nullptr);
    const RewardData& shared = *read.shared;
    // On a reference to a polymorphic type, typeid gives the type of the object itself, so this
    // fails if any subtype was created.
    EXPECT_EQ(typeid(shared), typeid(RewardData));
    EXPECT_EQ(read.shared->amount, 2);
    ASSERT_EQ(read.rewards.size(), 2u);
    EXPECT_NE(dynamic_cast<GemRewardData*>(read.rewards[0].get()), nullptr);
    EXPECT_EQ(read.rewards[1], nullptr);
    ASSERT_NE(read.quest, nullptr);
    EXPECT_EQ(read.quest->Goal(), 12);
}

TEST_F(JsonSettingsTest, ARootObjectIsWrittenWithItsRuntimeMembersAndNoType) {
    CoinRewardData coins;
    coins.amount = 1;
    coins.map = MapKind::Saga;
    const RewardData& asBase = coins;
    // The subtype's map is written even through a base reference, so the members come from the
    // object's runtime type. "$type" belongs to values held by another record, and a root has no
    // such holder.
    EXPECT_EQ(Json::Serialize(asBase), R"({"amount":1,"map":3})");
    EXPECT_EQ(Json::Serialize(coins), R"({"amount":1,"map":3})");
}

TEST_F(JsonSettingsTest, TemplateRecordsDeclareTheirMembersToo) {
    Container<Counters> file;
    file.model.count = 1;
    // The empty optional metadata is left out altogether, not written as null.
    EXPECT_EQ(Json::Serialize(file), R"({"model":{"count":1,"label":"preset"}})");
    auto read = Json::Deserialize<Container<Counters>>(R"({"model":{"count":2},"metadata":"m"})");
    EXPECT_EQ(read.model.count, 2);
    EXPECT_EQ(read.metadata, "m");
}

TEST_F(JsonSettingsTest, AnUnregisteredSubtypeCannotBeWritten) {
    Inventory inventory;
    inventory.main = std::make_unique<UnregisteredRewardData>();
    // Writing has to fail rather than fall back to the base's members, because the text could not
    // tell the reader which subtype to create.
    EXPECT_THROW(Json::Serialize(inventory), InvalidOperationException);
}

TEST_F(JsonSettingsTest, RegisteringAgainIsHarmlessButConflictsAreRejected) {
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument in two.
    EXPECT_NO_THROW((Json::RegisterType<CoinRewardData, RewardData>("Velmora.CoinRewardData")));
    // Here the name already belongs to another type; in the next check the type already has
    // another name. Either would make the link between "$type" and type ambiguous.
    EXPECT_THROW((Json::RegisterType<UnregisteredRewardData, RewardData>("Velmora.CoinRewardData")),
                 InvalidOperationException);
    EXPECT_THROW((Json::RegisterType<CoinRewardData, RewardData>("Other")), InvalidOperationException);
}

// messagePart has to occur somewhere in the exception's text; the rest of the message is free.
struct BadInput {
    const char* text;
    const char* messagePart;
};

class JsonBadInputTest : public JsonSettingsTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(JsonBadInputTest, IsRejectedWithAMessageNamingWhatFailed) {
    // A try block is used instead of EXPECT_THROW because the message has to be examined too. An
    // exception of another type is not caught here and fails the test.
    try {
        (void)Json::Deserialize<Inventory>(GetParam().text);
        FAIL() << "no error for " << GetParam().text;
    } catch (const FormatException& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().messagePart), std::string::npos) << e.what();
    }
}

// Errors inside a value carry its path, with array positions counted from 0: the second reward is
// $.rewards[1]. A "$type" that was not registered for the base is refused by name. The next to
// last text lacks its final brace and the last is empty, so both fail as JSON as a whole and the
// message names the record being read.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonBadInputTest,
    ::testing::Values(
        BadInput{R"({"main":{"$type":"System.Diagnostics.Process"}})",
                 "unknown \"$type\" \"System.Diagnostics.Process\" for RewardData (at $.main.$type)"},
        BadInput{R"({"quest":{"goal":3}})", "IQuest is abstract"},
        BadInput{R"({"main":{"$type":5}})", "\"$type\" must be a string"},
        BadInput{R"({"rewards":[{"amount":1},{"amount":"many"}]})",
                 "expected an integer, found a string (at $.rewards[1].amount)"},
        BadInput{R"({"main":[]})", "expected an object for RewardData"},
        BadInput{R"({"main":{"amount":1})", "Could not read Inventory from JSON"},
        BadInput{"", "Could not read Inventory from JSON"}));

// Covers a signed, a narrow unsigned and a 64-bit unsigned integer, so each range limit can be
// tested separately.
struct Scalars {
    int small = 0;
    unsigned char byte = 0;
    std::uint64_t big = 0;
    bool flag = false;
    std::string name;
    MapKind map = MapKind::Restaurant;
    float ratio = 0;
    VELMORA_JSON_RECORD(Scalars, small, byte, big, flag, name, map, ratio)
};

struct ScalarCase {
    const char* text;
    bool valid;
};

class JsonScalarTest : public JsonSettingsTest, public ::testing::WithParamInterface<ScalarCase> {};

TEST_P(JsonScalarTest, AcceptsOnlyValuesThatFitTheMember) {
    if (GetParam().valid) {
        EXPECT_NO_THROW((void)Json::Deserialize<Scalars>(GetParam().text)) << GetParam().text;
    } else {
        EXPECT_THROW((void)Json::Deserialize<Scalars>(GetParam().text), FormatException) << GetParam().text;
    }
}

// 2147483647 is the largest 32-bit int and one more is refused; a byte likewise ends at 255 and
// refuses -1. 18446744073709551615 is the largest 64-bit unsigned value, which neither a signed
// integer nor a double could carry exactly. An integer may be written 3.0 but not 3.5. Null is
// accepted for a string but not for an integer, enum names are not accepted in place of numbers,
// and "Infinity" is a permitted text for a float.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonScalarTest,
    ::testing::Values(ScalarCase{R"({"small":2147483647})", true},
                      ScalarCase{R"({"small":2147483648})", false}, ScalarCase{R"({"small":3.0})", true},
                      ScalarCase{R"({"small":3.5})", false}, ScalarCase{R"({"small":null})", false},
                      ScalarCase{R"({"byte":255})", true}, ScalarCase{R"({"byte":256})", false},
                      ScalarCase{R"({"byte":-1})", false},
                      ScalarCase{R"({"big":18446744073709551615})", true}, ScalarCase{R"({"flag":1})", false},
                      ScalarCase{R"({"name":null})", true}, ScalarCase{R"({"name":5})", false},
                      ScalarCase{R"({"map":"Saga"})", false}, ScalarCase{R"({"ratio":"Infinity"})", true},
                      ScalarCase{R"({"ratio":"fast"})", false}, ScalarCase{R"([])", false}));

TEST_F(JsonSettingsTest, NonFiniteFloatsSurviveARoundTrip) {
    Scalars scalars;
    // JSON has no number for infinity, so it travels as quoted text and the reader has to turn it
    // back.
    scalars.ratio = -std::numeric_limits<float>::infinity();
    std::string text = Json::Serialize(scalars);
    EXPECT_EQ(text, R"({"ratio":"-Infinity"})");
    EXPECT_EQ(Json::Deserialize<Scalars>(text).ratio, scalars.ratio);
}

TEST_F(JsonSettingsTest, ADuplicatedDictionaryKeyIsRejected) {
    // The array form allows a key to occur twice, so the reader has to check for it; otherwise one
    // of the values 1 and 2 would be lost silently.
    EXPECT_THROW(
        (void)Json::Deserialize<Scores>(R"({"byName":[{"key":"a","value":1},{"key":"a","value":2}]})"),
        FormatException);
}

TEST_F(JsonSettingsTest, ANullTextReadsAsTheDefaultRecord) {
    // Gives the same result as "{}": count is 0, not the constructor's 7.
    Counters counters = Json::Deserialize<Counters>("null");
    EXPECT_EQ(counters.count, 0);
}

struct DateCase {
    const char* text;
    std::int64_t unixMilliseconds;
};

class JsonDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(JsonDateTest, IsoTextsReadAsUtcTimes) {
    using Quorvane::Serialization::Json::Converters::IsoDateTimeConverter;
    auto time = IsoDateTimeConverter::FromText(GetParam().text);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count(),
              GetParam().unixMilliseconds);
}

// A text without a zone is taken as UTC, so the second of January is one full day, 86400000 ms.
// With +01:00 the offset is subtracted, and 01:00 becomes 0. The last case lies a tenth of a
// second before 1970 and must give -100.
INSTANTIATE_TEST_SUITE_P(Cases, JsonDateTest,
                         ::testing::Values(DateCase{"1970-01-01T00:00:00Z", 0},
                                           DateCase{"1970-01-01T00:00:01.5Z", 1500},
                                           DateCase{"1970-01-02T00:00:00", 86400000},
                                           DateCase{"1970-01-01T01:00:00+01:00", 0},
                                           DateCase{"1969-12-31T23:59:59.9Z", -100}));

TEST(JsonDateTextTest, MalformedOrUnrepresentableDatesAreRejected) {
    using Quorvane::Serialization::Json::Converters::IsoDateTimeConverter;
    // The texts fail for different reasons: a thirteenth month, a day February lacks even in a
    // leap year, no time part, a year outside the range of a 64-bit nanosecond clock, characters
    // after the zone, and a decimal point without digits.
    for (const char* text : {"2024-13-01T00:00:00Z", "2024-02-30T00:00:00Z", "2024-01-01",
                             "0001-01-01T00:00:00Z", "2024-01-01T00:00:00Zjunk", "2024-01-01T00:00:00."}) {
        EXPECT_THROW(IsoDateTimeConverter::FromText(text), FormatException) << text;
    }
    EXPECT_EQ(IsoDateTimeConverter::ToText(std::chrono::system_clock::time_point{}), "1970-01-01T00:00:00Z");
}

TEST(JsonDateTextTest, WritesTheDateTheSecondsAndOnlyTheFractionDigitsThatCount) {
    using Quorvane::Serialization::Json::Converters::IsoDateTimeConverter;
    using std::chrono::system_clock;
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    // Ticks are 100 ns long, so 5'000'000 of them are half a second, and -1'000'000 falls on the
    // last day of 1969 with .9 as its fraction. In the leap day case 1'234'560 ticks are .1234560
    // s, whose last zero is dropped. The LL suffix makes the products 64-bit, as they would
    // overflow an int.
    const std::vector<Case> cases = {
        {0, "1970-01-01T00:00:00Z"},
        {1, "1970-01-01T00:00:00.0000001Z"},
        {5'000'000, "1970-01-01T00:00:00.5Z"},
        {-1'000'000, "1969-12-31T23:59:59.9Z"},
        // 2024-02-29 13:07:09.1234560
        {(19'782LL * 86'400 + 13 * 3'600 + 7 * 60 + 9) * 10'000'000 + 1'234'560,
         "2024-02-29T13:07:09.123456Z"},
        // 2200-12-31 23:59:59, near the end of the clock's range
        {(84'371LL * 86'400 - 1) * 10'000'000, "2200-12-31T23:59:59Z"},
    };
    for (const Case& c : cases) {
        // The clock's own duration may differ from the 100 ns tick, so the value is converted
        // before both directions are checked against it.
        const auto value =
            system_clock::time_point(std::chrono::duration_cast<system_clock::duration>(Ticks(c.ticks)));
        EXPECT_EQ(IsoDateTimeConverter::ToText(value), c.text) << c.ticks;
        EXPECT_EQ(IsoDateTimeConverter::FromText(c.text), value) << c.text;
    }
}

TEST(JsonSerializationInitializerTest, CanBeCalledTwice) {
    Quorvane::Serialization::JsonSerializationInitializer::Initialize();
    Quorvane::Serialization::JsonSerializationInitializer::Initialize();
    // The first call here may already be a repeat, as the fixture initializes the serializer too;
    // the state must still read as initialized.
    EXPECT_TRUE(Quorvane::Serialization::JsonSerializationInitializer::IsInitialized());
}

}  // namespace
