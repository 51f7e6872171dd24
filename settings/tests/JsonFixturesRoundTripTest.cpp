/*
 * Checks that records survive the JSON settings: each fixture is written to text, read back and
 * written again, and the two texts must be equal. The converter for the mixed variant comes first
 * because a record below holds a map of such values. The parameterised test sees a fixture just as
 * a pair of functions, so one body serves record types that share no base. Entries of the
 * interface-typed list are written and found again by names registered before the tests run. Two
 * further tests look at the rebuilt object and at damaged text, which equal texts alone would not
 * cover.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Vector.h"
#include "foundation/json/Json.h"
#include "foundation/numbers/Number.h"

using Quorvane::Number;

// Plain records that exercise the shared JSON settings: members of every access level and with or
// without a setter, vectors, lists, dictionaries, an interface-typed list, a dictionary of mixed
// values and a self reference.

/// A value of any of the kinds the mixed dictionary holds; written with its kind so it reads back as
/// the same kind.
using MixedValue = std::variant<Engine::Vector3, std::string, std::int32_t, std::int64_t, std::uint32_t,
                                double, float, Number>;

namespace Quorvane::Serialization::Json {
// Has to be declared before the records whose members hold a MixedValue, because their own JSON
// code needs it.
template <>
struct JsonConverter<MixedValue> {
    // Indexed by the variant's index(), so the order must be that of the alternatives in
    // MixedValue: an int64 has index 3 and is written as "Int64". A new alternative needs a name
    // at its position here and a branch in Read.
    static constexpr const char* kKinds[] = {"Vector3", "String", "Int32",  "Int64",
                                             "UInt32",  "Double", "Single", "Number"};
    static Value Write(const MixedValue& v) {
        Value out = Value::object();
        out["$type"] = kKinds[v.index()];
        std::visit(
            [&out](const auto& held) {
                using T = std::decay_t<decltype(held)>;
                // With if constexpr the branches for other types are not instantiated, so the
                // plain assignment at the end need not compile for Vector3 or Number.
                if constexpr (std::is_same_v<T, Engine::Vector3>)
                    out["value"] = JsonConverter<Engine::Vector3>::Write(held);
                else if constexpr (std::is_same_v<T, Number>)
                    out["value"] = JsonConverter<Number>::Write(held);
                else if constexpr (std::is_same_v<T, float>)
                    out["value"] = FloatValue(held);
                else
                    out["value"] = held;
            },
            v);
        return out;
    }
    static MixedValue Read(const Value& json) {
        // Checked before either member is used, so a bare number or an object lacking one of the
        // keys ends in this exception.
        if (!json.is_object() || !json.contains("$type") || !json.contains("value"))
            throw JsonReadException("a mixed value needs \"$type\" and \"value\"");
        // The written kind decides the alternative, not the look of the value: a 2 could be an
        // Int32, Int64 or UInt32.
        const std::string kind = json["$type"].get<std::string>();
        const Value& v = json["value"];
        if (kind == "Vector3")
            return JsonConverter<Engine::Vector3>::Read(v);
        if (kind == "String")
            return v.get<std::string>();
        if (kind == "Int32")
            return v.get<std::int32_t>();
        if (kind == "Int64")
            return v.get<std::int64_t>();
        if (kind == "UInt32")
            return v.get<std::uint32_t>();
        if (kind == "Double")
            return ReadDouble(v);
        // Read as a double and then narrowed; 2.0f comes back exactly because a double holds every
        // float value.
        if (kind == "Single")
            return static_cast<float>(ReadDouble(v));
        if (kind == "Number")
            return JsonConverter<Number>::Read(v);
        // An unknown name is refused rather than read as some default alternative; the last
        // fixture test expects it to surface as an Engine::FormatException.
        throw JsonReadException("unknown mixed kind \"" + kind + "\"");
    }
    // Even a zero or an empty string is not a default here, since the held kind is information
    // too.
    static bool IsDefault(const MixedValue&) { return false; }
};
}  // namespace Quorvane::Serialization::Json

namespace {

namespace Json = Quorvane::Json;
using Engine::Vector3;

// The virtual destructor is needed because the list owns its entries as unique_ptr<ITest> and
// deletes them through this base; the dynamic_casts in the tests need a polymorphic type as well.
struct ITest {
    virtual ~ITest() = default;
    virtual int InterfaceProp() const = 0;
};

// Has the same member as InterfaceTest2, so the text of the two differs in nothing but the
// registered "$type" name.
struct InterfaceTest : ITest {
    InterfaceTest() = default;
    explicit InterfaceTest(int value) : interfaceProp(value) {}
    int InterfaceProp() const override { return interfaceProp; }
    int interfaceProp = 0;
    VELMORA_JSON_RECORD(InterfaceTest, interfaceProp)
};

struct InterfaceTest2 : ITest {
    InterfaceTest2() = default;
    explicit InterfaceTest2(int value) : interfaceProp(value) {}
    int InterfaceProp() const override { return interfaceProp; }
    int interfaceProp = 0;
    VELMORA_JSON_RECORD(InterfaceTest2, interfaceProp)
};

// Cannot be copied, since it owns its list entries and nested record through unique_ptr; the cases
// therefore hold a function that makes it.
class Test {
public:
    Test() : v3L{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, v3D{{1, {1, 1, 1}}, {2, {2, 2, 2}}, {3, {3, 3, 3}}} {
        // Pushed one by one because a braced initialiser would have to copy the unique_ptrs. The
        // order matters: the tests expect an InterfaceTest at index 1 and an InterfaceTest2 at
        // index 2.
        iL.push_back(std::make_unique<InterfaceTest>(2));
        iL.push_back(std::make_unique<InterfaceTest>(3));
        iL.push_back(std::make_unique<InterfaceTest2>(4));
        // The literal's type picks the alternative, so the number 2 is held here as Int32, Double,
        // Int64, UInt32 and Single, and a reader that lost the kind would be noticed.
        objectD = {{1, Vector3{1, 1, 1}},
                   {2, std::string("a")},
                   {3, std::int32_t{2}},
                   {4, std::int32_t{2}},
                   {5, 2.0},
                   {6, std::int64_t{2}},
                   {7, std::uint32_t{2}},
                   {8, 2.0f},
                   {9, Number(1)}};
    }
    /// The same values, holding `t` as its nested record.
    explicit Test(std::unique_ptr<Test> t) : Test() { lol = std::move(t); }

    int pub = 1;
    int PubProp = 1;
    Vector3 v3{1, 1, 1};
    std::vector<Vector3> v3L;
    std::map<int, Vector3> v3D;
    std::vector<std::unique_ptr<ITest>> iL;
    // Null after the default constructor, which is what ends the nesting: the self-reference
    // fixture is one record deep.
    std::unique_ptr<Test> lol;
    std::map<int, MixedValue> objectD;

    int Readonlypub() const { return readonlypub; }
    int PubPropGet() const { return pubPropGet; }
    int PubPropGetPvtSet() const { return pubPropGetPvtSet; }
    int Pvt() const { return pvt; }

    // The order of this list is the order in the text, and a leading capital is written in lower
    // case: ProPropGet appears as "proPropGet".
    VELMORA_JSON_RECORD(Test, pvt, readonlypvt, pub, readonlypub, PvtProp, PvtPropGet, ProProp, ProPropGet,
                        PubProp, pubPropGet, pubPropGetPvtSet, v3, v3L, v3D, iL, lol, objectD)

protected:
    int ProProp = 1;
    int ProPropGet = 1;

private:
    int pvt = 1;
    int readonlypvt = 1;
    int readonlypub = 1;
    int PvtProp = 1;
    int PvtPropGet = 1;
    int pubPropGet = 1;
    int pubPropGetPvtSet = 1;
};

/// Inside test bodies `Test` names the test framework's base.
using TestRecord = Test;

// Members start at 0 while the fixture sets them to 1 through 9, so one that was not read back, or
// was swapped with another, would change the second text.
struct Test2 {
    Test2() = default;
    // The parameters follow the written order, so the first sets pvt and the ninth
    // pubPropGetPvtSet; the initialisers follow the declaration order, in which the two public
    // members come first.
    Test2(int pvt, int readonlypvt, int pub, int readonlypub, int pvtProp, int pvtPropGet, int pubProp,
          int pubPropGet, int pubPropGetPvtSet)
        : pub(pub),
          PubProp(pubProp),
          pvt(pvt),
          readonlypvt(readonlypvt),
          readonlypub(readonlypub),
          PvtProp(pvtProp),
          PvtPropGet(pvtPropGet),
          pubPropGet(pubPropGet),
          pubPropGetPvtSet(pubPropGetPvtSet) {}
    int pub = 0;
    int PubProp = 0;
    VELMORA_JSON_RECORD(Test2, pvt, readonlypvt, pub, readonlypub, PvtProp, PvtPropGet, PubProp, pubPropGet,
                        pubPropGetPvtSet)

private:
    int pvt = 0;
    int readonlypvt = 0;
    int readonlypub = 0;
    int PvtProp = 0;
    int PvtPropGet = 0;
    int pubPropGet = 0;
    int pubPropGetPvtSet = 0;
};

// All its data is private and has no accessors, so the text is the only place where the test sees
// the values.
struct Test3 {
    Test3() = default;
    Test3(int readonlypvt, int readonlypub, int pvtPropGet, int pubPropGet)
        : readonlypvt(readonlypvt),
          readonlypub(readonlypub),
          PvtPropGet(pvtPropGet),
          pubPropGet(pubPropGet) {}
    VELMORA_JSON_RECORD(Test3, readonlypvt, readonlypub, PvtPropGet, pubPropGet)

private:
    int readonlypvt = 0;
    int readonlypub = 0;
    int PvtPropGet = 0;
    int pubPropGet = 0;
};

// Must stay an aggregate, because the tests create it as TestIEquatable{5}; a constructor or a
// private member would break that.
class TestIEquatable {
public:
    int Value = 0;
    bool Equals(const TestIEquatable* other) const { return other != nullptr && other->Value == Value; }
    VELMORA_JSON_RECORD(TestIEquatable, Value)
};

// Hides the record type behind std::function, so that cases of different types fit into one list
// of parameters.
struct RoundTripCase {
    // Becomes part of the test's name, so it must be unique among the cases and hold letters,
    // digits or underscores only.
    std::string name;
    /// The fixture's text.
    std::function<std::string()> write;
    /// Reads the text back and writes it again.
    std::function<std::string(const std::string&)> rewrite;
    /// Pieces the text must hold.
    std::vector<std::string> expectedPieces;
};

// T must be named by the caller, since it cannot be deduced from a lambda; it also fixes the type
// that the text is read back as.
template <class T>
RoundTripCase Case(std::string name, std::function<T()> make, std::vector<std::string> pieces) {
    return {std::move(name), [make] { return Json::Serialize(make()); },
            [](const std::string& text) { return Json::Serialize(Json::Deserialize<T>(text)); },
            std::move(pieces)};
}

class JsonFixturesRoundTripTest : public ::testing::TestWithParam<RoundTripCase> {
protected:
    // Runs once per suite. The parameterised tests and the TEST_F tests below form two suites, so
    // a full run registers the same names twice.
    static void SetUpTestSuite() {
        Json::RegisterType<InterfaceTest, ITest>("Velmora.InterfaceTest");
        Json::RegisterType<InterfaceTest2, ITest>("Velmora.InterfaceTest2");
    }
};

// The pieces are checked as well as the equality, because a member dropped by both writes would
// leave the two texts equal.
TEST_P(JsonFixturesRoundTripTest, ReadsBackToTheSameText) {
    const RoundTripCase& c = GetParam();
    const std::string text = c.write();
    for (const std::string& piece : c.expectedPieces)
        EXPECT_NE(text.find(piece), std::string::npos) << piece << " in " << text;
    EXPECT_EQ(c.rewrite(text), text);
}

// Pieces that span two members also pin their order, and the "key" and "value" ones show that a
// map is written as a list of entries.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, JsonFixturesRoundTripTest,
    ::testing::Values(
        Case<TestRecord>("Test", [] { return TestRecord(); },
                         {R"("pvt":1)", R"("proPropGet":1)", R"("pubPropGetPvtSet":1)", R"("v3":{"x":1.0)",
                          R"("iL":[{"$type":"Velmora.InterfaceTest","interfaceProp":2},)",
                          R"({"$type":"Velmora.InterfaceTest2","interfaceProp":4}])",
                          R"({"key":6,"value":{"$type":"Int64","value":2}})",
                          R"({"key":9,"value":{"$type":"Number","value":"1"}})"}),
        Case<TestRecord>("SelfReference", [] { return TestRecord(std::make_unique<TestRecord>()); },
                         {R"("lol":{"pvt":1)"}),
        Case<Test2>("Test2", [] { return Test2(1, 2, 3, 4, 5, 6, 7, 8, 9); },
                    {R"("pvt":1,"readonlypvt":2)", R"("pubPropGetPvtSet":9)"}),
        Case<Test3>("Test3", [] { return Test3(1, 2, 3, 4); }, {R"({"readonlypvt":1,"readonlypub":2)"}),
        Case<TestIEquatable>("TestIEquatable", [] { return TestIEquatable{5}; }, {R"({"value":5})"})),
    [](const auto& info) { return info.param.name; });

// Uses the parameterised fixture for its registered names alone; GetParam has no value in a TEST_F
// test.
TEST_F(JsonFixturesRoundTripTest, TheReadRecordHoldsTheSameKindsAndValues) {
    TestRecord read =
        Json::Deserialize<TestRecord>(Json::Serialize(TestRecord(std::make_unique<TestRecord>())));
    // Fatal, because the lines below index into the list. The std::get calls further down throw if
    // an entry came back as another kind, which fails the test too.
    ASSERT_EQ(read.iL.size(), 3u);
    EXPECT_NE(dynamic_cast<InterfaceTest*>(read.iL[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<InterfaceTest2*>(read.iL[2].get()), nullptr);
    EXPECT_EQ(read.iL[2]->InterfaceProp(), 4);
    EXPECT_EQ(std::get<std::int64_t>(read.objectD.at(6)), 2);
    EXPECT_EQ(std::get<std::uint32_t>(read.objectD.at(7)), 2u);
    EXPECT_EQ(std::get<float>(read.objectD.at(8)), 2.0f);
    EXPECT_EQ(std::get<Number>(read.objectD.at(9)), Number(1));
    EXPECT_EQ(std::get<std::string>(read.objectD.at(2)), "a");
    ASSERT_NE(read.lol, nullptr);
    EXPECT_EQ(read.lol->lol, nullptr);
    EXPECT_EQ(read.lol->v3D.at(3), (Vector3{3, 3, 3}));
}

TEST_F(JsonFixturesRoundTripTest, AnUnknownMixedKindOrTypeNameIsRefused) {
    std::string text = Json::Serialize(TestRecord());
    std::string badKind = text;
    // The length 7 counts the quotes around Int64. Were the text missing, find would return npos
    // and replace would throw, so the test cannot pass on undamaged text.
    badKind.replace(badKind.find("\"Int64\""), 7, "\"Int128\"");
    EXPECT_THROW(Json::Deserialize<TestRecord>(badKind), Engine::FormatException);
    std::string badType = text;
    // The name is 22 characters long with its final 2, which matters because the other registered
    // name is a prefix of it.
    badType.replace(badType.find("Velmora.InterfaceTest2"), 22, "Velmora.Unregistered");
    EXPECT_THROW(Json::Deserialize<TestRecord>(badType), Engine::FormatException);
}

TEST(TestIEquatableTest, EqualsAnotherWithTheSameValueOnly) {
    TestIEquatable a{3}, same{3}, other{4};
    EXPECT_TRUE(a.Equals(&same));
    EXPECT_FALSE(a.Equals(&other));
    EXPECT_FALSE(a.Equals(nullptr));
}

}  // namespace
