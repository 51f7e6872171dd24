/*
 * Pins down the behaviour of the collection, random, equality and read-only set helpers, including
 * their results on empty input and the exceptions they throw. Tests that depend on chance pass in
 * a ScriptedRandom, which replays prepared draws and records the requested ranges, so both the
 * outcome and the number of draws can be checked. The fixture gives each test its own script; the
 * weighted picks create theirs locally and are driven by a table of cases. Helpers called without
 * a provider are checked only for properties that hold whatever is drawn.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <forward_list>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <ranges>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/extensions/ArrayExtensions.h"
#include "foundation/extensions/DictionaryExtensions.h"
#include "foundation/extensions/EnumUtils.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/extensions/EqualityComparer.h"
#include "foundation/extensions/HashSetExtensions.h"
#include "foundation/extensions/IEnumerableUtils.h"
#include "foundation/extensions/IEquatableUtils.h"
#include "foundation/extensions/IListExtensions.h"
#include "foundation/extensions/IReadonlyListExtensions.h"
#include "foundation/extensions/ListExtensions.h"
#include "foundation/extensions/RandomUtils.h"
#include "foundation/extensions/Range.h"
#include "foundation/extensions/ReadOnlySet.h"

namespace {

using namespace Quorvane;

/// Answers integer draws from a script (the lower bound once the script is used up) and records them.
class ScriptedRandom : public IRandomProvider {
public:
    // Draws are consumed from the front, one for each integer Range call. They are returned as
    // they are, without a check against the requested bounds, so a test must script indices that
    // fit.
    std::deque<int> ints;
    std::deque<float> values;
    // Holds the bounds of integer draws only; the float and vector overloads leave no trace here.
    std::vector<std::pair<int, int>> rangeCalls;
    int valueCalls = 0;

    float Value() override {
        ++valueCalls;
        // Falls back to 0 when the script is used up, and the call is still counted.
        float v = values.empty() ? 0.0f : values.front();
        if (!values.empty())
            values.pop_front();
        return v;
    }
    int Range(int a, int b) override {
        // Recorded before the script is consulted, so draws answered by the fallback also show up
        // in the list.
        rangeCalls.emplace_back(a, b);
        if (ints.empty())
            return a;
        int v = ints.front();
        ints.pop_front();
        return v;
    }
    float Range(float a, float) override { return a; }
    Engine::Vector3 Range(const Engine::Vector3& a, const Engine::Vector3&) override { return a; }
};

using Calls = std::vector<std::pair<int, int>>;

class CollectionExtensionsTest : public ::testing::Test {
protected:
    ScriptedRandom random;
};

// A single element leaves nothing to choose, so the provider must stay untouched. RemoveRandom
// differs: it draws even for one element.
TEST_F(CollectionExtensionsTest, RandomOfOneElementMakesNoDraw) {
    std::vector<int> list{7};
    std::list<int> sequence{7};
    EXPECT_EQ(IListExtensions::Random(list, random), 7);
    EXPECT_EQ(EnumerableExtensions::Random(sequence, random), 7);
    EXPECT_TRUE(random.rangeCalls.empty());
}

TEST_F(CollectionExtensionsTest, RandomOfTwoElementsDrawsOnceOverTheCount) {
    std::vector<int> list{1, 2};
    std::list<int> sequence{1, 2};
    // One scripted draw for each call: the list overload takes the first 1, the sequence overload
    // the second. The upper bound is exclusive, so two elements give the range 0 to 2 and index 1
    // is the last one.
    random.ints = {1, 1};
    EXPECT_EQ(IListExtensions::Random(list, random), 2);
    EXPECT_EQ(EnumerableExtensions::Random(sequence, random), 2);
    EXPECT_EQ(random.rangeCalls, (Calls{{0, 2}, {0, 2}}));
}

// The element type cannot be copied, so Random has to hand back a reference into the list;
// comparing addresses proves that it does.
TEST_F(CollectionExtensionsTest, RandomPicksReturnTheListElementItself) {
    std::vector<std::unique_ptr<int>> owned;
    owned.push_back(std::make_unique<int>(4));
    owned.push_back(std::make_unique<int>(5));
    random.ints = {1};
    std::unique_ptr<int>& pick = IListExtensions::Random(owned, random);
    EXPECT_EQ(&pick, &owned[1]);
}

TEST_F(CollectionExtensionsTest, FilteredRandomPicksAmongMatchingElements) {
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    // The filter leaves 2, 4 and 6, so the draw goes over 0 to 3 and index 2 selects 6. Drawing
    // over all six items and retrying would record a different range.
    random.ints = {2};
    EXPECT_EQ(EnumerableExtensions::Random(
                  items, [](int x) { return x % 2 == 0; }, &random),
              6);
    EXPECT_EQ(random.rangeCalls, (Calls{{0, 3}}));
}

TEST_F(CollectionExtensionsTest, RandomOfNothingFailsWithItsMessage) {
    std::vector<int> empty;
    // A try block is used instead of EXPECT_THROW because the message has to be read as well. FAIL
    // is reached only if the call returns normally.
    try {
        (void)IListExtensions::Random(empty, random);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "List needs at least one entry to call Random()");
    }
    // The source has elements but none passes the filter, which must count as empty. The message
    // says Collection here and List in the overload above.
    try {
        (void)EnumerableExtensions::Random(
            std::vector<int>{1, 3}, [](int x) { return x == 2; }, &random);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_STREQ(e.what(), "Collection needs at least one entry to call Random()");
    }
}

// The default is the value-initialized element, null for pointers and 0 for numbers, and an empty
// input must not use up a draw.
TEST_F(CollectionExtensionsTest, RandomOrDefaultOfNothingIsTheDefaultWithoutDrawing) {
    std::vector<int*> pointers;
    std::list<int> numbers;
    EXPECT_EQ(IListExtensions::RandomOrDefault(pointers, &random), nullptr);
    EXPECT_EQ(EnumerableExtensions::RandomOrDefault(numbers, &random), 0);
    EXPECT_TRUE(random.rangeCalls.empty());
}

TEST_F(CollectionExtensionsTest, BestByKeyKeepsTheFirstOnTies) {
    struct Item {
        int key;
        char name;
    };
    // The keys 5 of b and c tie, and b at index 1 must win. A comparison that also accepted equal
    // keys would move on to c.
    std::vector<Item> items{{3, 'a'}, {5, 'b'}, {5, 'c'}, {1, 'd'}};
    auto key = [](const Item& item) { return item.key; };
    EXPECT_EQ(EnumerableExtensions::MaxBy(items, key).name, 'b');
    std::vector<Item> low{{2, 'a'}, {1, 'b'}, {1, 'c'}};
    EXPECT_EQ(EnumerableExtensions::MinBy(low, key).name, 'b');
    EXPECT_EQ(EnumerableExtensions::MaxIndexBy(items, key), 1);
    EXPECT_EQ(EnumerableExtensions::MinIndexBy(low, key), 1);
    // Empty input has three outcomes: the index variants return -1, the OrDefault variants return
    // a value-initialized item whose key is 0, and plain MaxBy throws.
    EXPECT_EQ(EnumerableExtensions::MaxIndexBy(std::vector<Item>{}, key), -1);
    EXPECT_EQ(EnumerableExtensions::MaxByOrDefault(std::vector<Item>{}, key).key, 0);
    EXPECT_EQ(EnumerableExtensions::MinByOrDefault(low, key).name, 'b');
    EXPECT_THROW((void)EnumerableExtensions::MaxBy(std::vector<Item>{}, key), InvalidOperationException);
}

TEST_F(CollectionExtensionsTest, MaxAndMinOrDefault) {
    EXPECT_EQ(EnumerableExtensions::MaxOrDefault(std::vector<int>{3, 9, 2}), 9);
    EXPECT_EQ(EnumerableExtensions::MinOrDefault(std::list<int>{3, 9, 2}), 2);
    EXPECT_EQ(EnumerableExtensions::MaxOrDefault(std::vector<int>{}), 0);
    // The default comes from the element type itself, so a type that has no implicit conversion
    // from int works too.
    EXPECT_EQ(EnumerableExtensions::MinOrDefault(std::vector<std::chrono::seconds>{}),
              std::chrono::seconds(0));
}

TEST_F(CollectionExtensionsTest, ElementAtOrLastClampsToTheLastElement) {
    std::vector<char> list{'a', 'b', 'c'};
    std::list<char> sequence{'a', 'b', 'c'};
    // Index 3 is the first position past the end and 7 lies well beyond it; both clamp to the last
    // element. The vector and the list are both tried because the helper treats them differently
    // when empty.
    for (int index : {3, 7}) {
        EXPECT_EQ(EnumerableExtensions::ElementAtOrLast(list, index), 'c');
        EXPECT_EQ(EnumerableExtensions::ElementAtOrLast(sequence, index), 'c');
    }
    EXPECT_EQ(EnumerableExtensions::ElementAtOrLast(sequence, 1), 'b');
    // Clamping works only upwards: a negative index is an error, and an empty vector has no last
    // element to clamp to.
    EXPECT_THROW((void)EnumerableExtensions::ElementAtOrLast(list, -1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)EnumerableExtensions::ElementAtOrLast(std::vector<char>{}, 0),
                 ArgumentOutOfRangeException);
    // An empty list fails with another exception type than the empty vector above, so callers that
    // catch one of them do not cover both.
    try {
        (void)EnumerableExtensions::ElementAtOrLast(std::list<char>{}, 0);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "The source sequence is empty.");
    }
}

TEST_F(CollectionExtensionsTest, FindLastIndexCallsThePredicateOnEveryElement) {
    std::vector<int> items{1, 2, 1, 3};
    int calls = 0;
    auto isOne = [&](int x) {
        ++calls;
        return x == 1;
    };
    EXPECT_EQ(EnumerableExtensions::FindLastIndex(items, isOne), 2);
    // Checked before isOne is used again, since a further search would raise the counter. Four
    // calls for four elements mean that the sequence version does not stop at the match at index
    // 2.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(IListExtensions::FindLastIndex(items, isOne), 2);
    EXPECT_EQ(IListExtensions::FindLastIndex(items, [](int x) { return x > 5; }), -1);
    // An empty std::function stands for a null predicate and must be rejected under its parameter
    // name, rather than fail with std::bad_function_call once it is invoked.
    std::function<bool(int)> missing;
    try {
        (void)IListExtensions::FindLastIndex(items, missing);
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "predicate");
    }
}

TEST_F(CollectionExtensionsTest, TakeRandomUniqueDropsDuplicates) {
    std::vector<std::string> items{"A", "A", "B"};
    // Asks for more than the two distinct values available, so the result is capped at 2 rather
    // than padded or refused.
    auto picks = EnumerableExtensions::TakeRandomUnique(items, 5);
    EXPECT_EQ(picks.size(), 2u);
    // The pick order is random, so the contents are compared as a set. The size check before it is
    // needed because a set would hide a repeated pick.
    EXPECT_EQ(std::set<std::string>(picks.begin(), picks.end()), (std::set<std::string>{"A", "B"}));
    EXPECT_TRUE(EnumerableExtensions::TakeRandomUnique(items, 0).empty());
}

// The key is the first letter, so avocado is dropped in favour of apple and blueberry in favour of
// banana.
TEST_F(CollectionExtensionsTest, DistinctByKeepsTheFirstOfEachKeyInOrder) {
    std::vector<std::string> words{"apple", "avocado", "banana", "blueberry", "cherry"};
    auto firstLetters = EnumerableExtensions::DistinctBy(words, [](const std::string& w) { return w[0]; });
    EXPECT_EQ(firstLetters, (std::vector<std::string>{"apple", "banana", "cherry"}));
}

TEST_F(CollectionExtensionsTest, ArithmeticOverSequences) {
    EXPECT_FLOAT_EQ(EnumerableExtensions::Multiply(std::vector<float>{2, 3, 0.5f}), 3);
    // The empty product is 1, the neutral factor, so scaling by it changes nothing.
    EXPECT_FLOAT_EQ(EnumerableExtensions::Multiply(std::vector<float>{}), 1);
    // SumMultipliers adds up the multipliers that differ from 1 and gives 1 if there are none. For
    // example, 1.5, 1 and 2 give 1.5 + 2 = 3.5, while 1 and 1 give 1 and not 2.
    auto same = [](float x) { return x; };
    const std::pair<std::vector<float>, float> cases[] = {
        {{}, 1}, {{1, 1}, 1}, {{2, 3}, 5}, {{1.5f, 1.2f}, 2.7f}, {{1, 1.5f}, 1.5f}, {{1.5f, 1, 2}, 3.5f},
    };
    for (const auto& [values, expected] : cases) {
        EXPECT_FLOAT_EQ(EnumerableExtensions::SumMultipliers(values, same), expected);
    }
}

TEST_F(CollectionExtensionsTest, SetLikeHelpers) {
    EXPECT_TRUE(EnumerableExtensions::ContainsAll(std::vector<int>{1, 2, 3}, std::vector<int>{3, 1}));
    EXPECT_FALSE(EnumerableExtensions::ContainsAll(std::vector<int>{1, 2, 3}, std::vector<int>{4}));
    // Nothing is required of the first collection when the second is empty, so even an empty one
    // contains it.
    EXPECT_TRUE(EnumerableExtensions::ContainsAll(std::vector<int>{}, std::vector<int>{}));
    EXPECT_EQ(EnumerableExtensions::ToHashSet(std::vector<int>{1, 1, 2}), (std::unordered_set<int>{1, 2}));
}

TEST_F(CollectionExtensionsTest, TakeLastKeepsTheTail) {
    std::vector<int> items{1, 2, 3, 4};
    // Copies the returned range into a vector so that it can be compared by value.
    auto asVector = [](auto view) { return std::vector<int>(view.begin(), view.end()); };
    EXPECT_EQ(asVector(EnumerableExtensions::TakeLast(items, 2)), (std::vector<int>{3, 4}));
    // A count above the size yields the whole list, and zero or a negative count yields nothing;
    // neither is an error.
    EXPECT_EQ(asVector(EnumerableExtensions::TakeLast(items, 9)), items);
    EXPECT_TRUE(asVector(EnumerableExtensions::TakeLast(items, 0)).empty());
    EXPECT_TRUE(asVector(EnumerableExtensions::TakeLast(items, -3)).empty());
}

TEST_F(CollectionExtensionsTest, PopRemovesTheLastElement) {
    std::vector<int> items{1, 2};
    EXPECT_EQ(IListExtensions::Pop(items), 2);
    EXPECT_EQ(items, std::vector<int>{1});
    std::vector<int> empty;
    EXPECT_THROW(IListExtensions::Pop(empty), ArgumentOutOfRangeException);
}

// Filling the gap with the last element avoids shifting the rest, at the price of order: removing
// b from a, b, c, d leaves a, d, c. Use RemoveRandomKeepOrder where the order matters.
TEST_F(CollectionExtensionsTest, RemoveRandomMovesTheLastElementIntoTheGap) {
    std::vector<char> items{'a', 'b', 'c', 'd'};
    random.ints = {1};
    EXPECT_EQ(IListExtensions::RemoveRandom(items, &random), 'b');
    EXPECT_EQ(items, (std::vector<char>{'a', 'd', 'c'}));
    std::vector<char> single{'z'};
    // The script is used up here, so the draw falls back to its lower bound 0. The drawn element
    // is also the last one, and the list must simply become empty.
    EXPECT_EQ(IListExtensions::RemoveRandom(single, &random), 'z');
    EXPECT_TRUE(single.empty());
    EXPECT_EQ(random.rangeCalls, (Calls{{0, 4}, {0, 1}}));
    EXPECT_THROW(IListExtensions::RemoveRandom(single, &random), ArgumentOutOfRangeException);
}

TEST_F(CollectionExtensionsTest, RemoveRandomKeepOrderKeepsTheOthersInOrder) {
    std::vector<char> items{'a', 'b', 'c', 'd'};
    random.ints = {1};
    EXPECT_EQ(IListExtensions::RemoveRandomKeepOrder(items, &random), 'b');
    EXPECT_EQ(items, (std::vector<char>{'a', 'c', 'd'}));
}

TEST_F(CollectionExtensionsTest, ShuffleDrawsFromTheFullRangeDownToTwo) {
    std::vector<int> items{1, 2, 3, 4};
    // Each draw picks the partner of the last unshuffled position. With zeros, 1 2 3 4 becomes 4 2
    // 3 1, then 3 2 4 1, then 2 3 4 1. The exact result depends on this swap order, so another
    // shuffle would fail even if it were equally fair.
    random.ints = {0, 0, 0};
    IListExtensions::Shuffle(items, &random);
    EXPECT_EQ(random.rangeCalls, (Calls{{0, 4}, {0, 3}, {0, 2}}));
    EXPECT_EQ(items, (std::vector<int>{2, 3, 4, 1}));
    std::vector<int> single{1};
    IListExtensions::Shuffle(single, &random);
    // Still the three draws from before: a single element needs none.
    EXPECT_EQ(random.rangeCalls.size(), 3u);
}

TEST_F(CollectionExtensionsTest, ReadOnlyListSearches) {
    std::vector<std::string> items{"a", "b", "a"};
    EXPECT_EQ(IReadonlyListExtensions::FindIndex(items, [](const std::string& s) { return s == "b"; }), 1);
    EXPECT_EQ(IReadonlyListExtensions::IndexOf(items, std::string("a")), 0);
    EXPECT_TRUE(IReadonlyListExtensions::Contains(items, std::string("b")));
    EXPECT_FALSE(IReadonlyListExtensions::Contains(items, std::string("c")));
    std::string joined;
    IReadonlyListExtensions::ForEach(items, [&](const std::string& s) { joined += s; });
    EXPECT_EQ(joined, "aba");
    std::function<bool(const std::string&)> missing;
    EXPECT_THROW((void)IReadonlyListExtensions::FindIndex(items, missing), ArgumentNullException);
}

struct Entry {
    int id;
    char version;
};

TEST_F(CollectionExtensionsTest, ReplaceOverwritesMatchesAndAppendsTheRest) {
    std::vector<Entry> source{{1, 'x'}, {2, 'y'}};
    auto byId = EqualityComparer<Entry, int>::Create([](const Entry& e) { return e.id; });
    // Entry 2 is overwritten in place and 3 is appended twice. The second 3 must not match the
    // first one just added, so new elements are compared only with what was in the source before
    // the call.
    ListExtensions::Replace(source, std::vector<Entry>{{2, 'Y'}, {3, 'z'}, {3, 'w'}}, byId);
    ASSERT_EQ(source.size(), 4u);
    EXPECT_EQ(source[1].version, 'Y');
    EXPECT_EQ(source[2].version, 'z');
    EXPECT_EQ(source[3].version, 'w');
}

// A null in the replacement list counts as a match for a null in the source, so nothing is
// appended and the size stays 4.
TEST_F(CollectionExtensionsTest, ReplaceMatchesANullElementWithTheFirstNullPosition) {
    int a = 1, b = 2;
    std::vector<int*> source{&a, nullptr, &b, nullptr};
    ListExtensions::Replace(source, std::vector<int*>{nullptr}, [](int* x, int* y) { return x == y; });
    EXPECT_EQ(source.size(), 4u);
}

TEST_F(CollectionExtensionsTest, EqualityComparerComparesAndHashesByKey) {
    auto byLength =
        EqualityComparer<std::string, size_t>::Create([](const std::string& s) { return s.size(); });
    EXPECT_TRUE(byLength.Equals("ab", "cd"));
    EXPECT_FALSE(byLength.Equals("ab", "c"));
    // Equal keys must give equal hashes, so the hash is taken from the key, here the length 2, and
    // not from the string itself.
    EXPECT_EQ(byLength.GetHashCode("ab"), std::hash<size_t>{}(2));
    try {
        (void)EqualityComparer<std::string, size_t>::Create(nullptr);
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "selector");
    }
}

TEST_F(CollectionExtensionsTest, DictionaryTextListsEntriesInOrder) {
    // A std::map iterates in key order, which makes the expected text predictable; an unordered
    // map would not.
    EXPECT_EQ(DictionaryExtensions::ToFormattedString(std::map<std::string, int>{{"a", 1}, {"b", 2}}),
              "{a = 1}, {b = 2}");
    EXPECT_EQ(DictionaryExtensions::ToFormattedString(std::map<std::string, int>{}), "");
    // Pointer values are printed through what they point to, and a null one leaves the place after
    // the equals sign blank.
    std::map<int, std::shared_ptr<std::string>> withNull{{1, nullptr},
                                                         {2, std::make_shared<std::string>("x")}};
    EXPECT_EQ(DictionaryExtensions::ToFormattedString(withNull), "{1 = }, {2 = x}");
    // Booleans appear as True, not as the 1 that a C++ stream prints by default.
    std::map<bool, double> mixed{{true, 1.5}};
    EXPECT_EQ(DictionaryExtensions::ToFormattedString(mixed), "{True = 1.5}");
    std::string key;
    int value = 0;
    DictionaryExtensions::Deconstruct(std::pair<const std::string, int>("k", 3), key, value);
    EXPECT_EQ(key, "k");
    EXPECT_EQ(value, 3);
}

TEST_F(CollectionExtensionsTest, SmallHelpers) {
    std::unordered_set<int> set;
    HashSetExtensions::Initialize(set, 100);
    // Initialize makes room for the given number of elements up front; the library may round up,
    // so only a lower limit is checked.
    EXPECT_GE(set.bucket_count(), 100u);

    auto single = IEnumerableUtils::AsSingleEnumerable(std::string("x"));
    // Walked twice to show that the range can be restarted and is not used up by the first pass.
    for (int walk = 0; walk < 2; ++walk) {
        EXPECT_EQ(std::vector<std::string>(single.begin(), single.end()), std::vector<std::string>{"x"});
    }

    // The rows are laid out one after another, with the last index changing fastest.
    int grid[2][3] = {{1, 2, 3}, {4, 5, 6}};
    auto flat = ArrayExtensions::ToEnumerable(grid);
    EXPECT_EQ(std::vector<int>(flat.begin(), flat.end()), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    Range<float> range(1, 2);
    EXPECT_EQ(range.Min, 1);
    EXPECT_EQ(range.Max, 2);
}

// The values leave gaps on purpose: a listing that counted from the first to the last value would
// also produce 3 and 4.
enum class Fruit { Apple = 2, Pear = 5 };
// The enumerators are handed over by name here, so one added to Fruit has to be added to this list
// too.
VELMORA_ENUM_VALUES(Fruit, Fruit::Apple, Fruit::Pear)

TEST_F(CollectionExtensionsTest, EnumValuesAreListedInDeclarationOrder) {
    EXPECT_EQ(EnumUtils::GetValues<Fruit>(), (std::vector<Fruit>{Fruit::Apple, Fruit::Pear}));
}

TEST(IEquatableUtilsTest, NullAwareEquality) {
    std::vector<int> a{1, 2}, b{1, 2}, c{1, 3};
    std::list<int> d{1, 2};
    // A null pointer equals another null but not an empty vector, whichever side it is on. Two
    // non-null pointers are compared by the contents they point to.
    const std::vector<int>* none = nullptr;
    std::vector<int> empty;
    EXPECT_TRUE(IEquatableUtils::AreEqual(a, b));
    EXPECT_FALSE(IEquatableUtils::AreEqual(a, c));
    // The container types may differ; what counts is the same elements in the same order.
    EXPECT_TRUE(IEquatableUtils::AreEqual(a, d));
    EXPECT_TRUE(IEquatableUtils::AreEqual(none, none));
    EXPECT_FALSE(IEquatableUtils::AreEqual(none, &empty));
    EXPECT_FALSE(IEquatableUtils::AreEqual(&empty, none));
    EXPECT_TRUE(IEquatableUtils::AreEqual(&a, &b));
    double nan = std::nan("");
    // The same variable on both sides counts as equal even though NaN never equals itself under
    // ==, while two separate NaN objects stay unequal.
    EXPECT_TRUE(IEquatableUtils::AreEqual(nan, nan));
    EXPECT_FALSE(IEquatableUtils::AreEqual(nan, std::nan("")));
    EXPECT_TRUE(IEquatableUtils::AreEqual(std::string("x"), std::string("x")));
}

struct WeightCase {
    std::vector<float> weights;
    float value;
    int expected;
};

// Each case gives the weights, the scripted draw between 0 and 1 and the index that must be
// picked.
class WeightedRandomTest : public ::testing::TestWithParam<WeightCase> {};

TEST_P(WeightedRandomTest, PicksByTheRunningTotal) {
    ScriptedRandom random;
    random.values = {GetParam().value};
    const auto& weights = GetParam().weights;
    std::vector<int> nodes;
    for (size_t i = 0; i < weights.size(); ++i)
        nodes.push_back(static_cast<int>(i));
    int picked = RandomUtils::WeightedRandom(
        nodes, [&](int i) { return weights[static_cast<size_t>(i)]; }, random);
    EXPECT_EQ(picked, GetParam().expected);
    // Exactly one draw must be made for each pick, whatever the weights are.
    EXPECT_EQ(random.valueCalls, 1);
}

// The draw is scaled by the total weight and falls into the entry whose start it has reached.
// Weights 1 and 3 start at 0 and 1: 0.25 gives 1 and picks entry 1, while 0.2 gives 0.8 and picks
// entry 0. A draw of 1.0 must stay on the last entry. Where entries share a start, one of weight
// zero can be picked: 2, 0, 2 at 0.5 lands on entry 1.
INSTANTIATE_TEST_SUITE_P(Cases, WeightedRandomTest,
                         ::testing::Values(WeightCase{{1, 3}, 0.25f, 1}, WeightCase{{1, 3}, 0.2f, 0},
                                           WeightCase{{1, 3}, 1.0f, 1}, WeightCase{{1, 3}, 0.0f, 0},
                                           WeightCase{{0, 0, 0, 0}, 0.7f, 1}, WeightCase{{0, 0, 0}, 0.3f, 1},
                                           WeightCase{{2, 0, 2}, 0.5f, 1}, WeightCase{{5}, 0.9f, 0}));

TEST(RandomUtilsTest, AnEmptyWeightTableFails) {
    ScriptedRandom random;
    std::vector<int> nodes;
    EXPECT_THROW(RandomUtils::WeightedRandom(
                     nodes, [](int) { return 1.0f; }, random),
                 ArgumentOutOfRangeException);
}

TEST(RandomUtilsTest, LargeWeightTablesWork) {
    ScriptedRandom random;
    // The total is 199 + 1000 = 1199, so the draw scales to about 1197.8, far beyond 199, where
    // the last entry starts.
    random.values = {0.999f};
    std::vector<int> nodes(200, 1);
    nodes.back() = 1000;
    int index = 0;
    std::vector<int> positions(200);
    for (auto& p : positions)
        p = index++;
    int picked = RandomUtils::WeightedRandom(
        positions, [&](int i) { return static_cast<float>(nodes[i]); }, random);
    EXPECT_EQ(picked, 199);
}

// A negative result signals a miss, and its complement is the index where the value would go: 2
// belongs before the 4, giving ~2, and 9 after the end, giving ~3. A searched length of 0 gives
// ~0, which is -1, and a length above the vector's size throws.
TEST(RandomUtilsTest, BinarySearchReturnsTheComplementOfTheInsertionPoint) {
    std::vector<float> values{0, 1, 4};
    EXPECT_EQ(RandomUtils::BinarySearch(values, 3, 1), 1);
    EXPECT_EQ(RandomUtils::BinarySearch(values, 3, 2), ~2);
    EXPECT_EQ(RandomUtils::BinarySearch(values, 3, 9), ~3);
    EXPECT_EQ(RandomUtils::BinarySearch(values, 0, 1), -1);
    EXPECT_THROW(RandomUtils::BinarySearch(values, 4, 1), ArgumentOutOfRangeException);
}

// No provider is passed in, so the point is unknown and only the limits of each axis can be
// checked. The axes have different limits, so mixed-up components would mostly show.
TEST(RandomUtilsTest, RangeStaysInsideTheBox) {
    Engine::Vector3 point = RandomUtils::Range({0, 1, 2}, {1, 2, 3});
    EXPECT_GE(point.x, 0);
    EXPECT_LE(point.x, 1);
    EXPECT_GE(point.y, 1);
    EXPECT_LE(point.y, 2);
    EXPECT_GE(point.z, 2);
    EXPECT_LE(point.z, 3);
}

// The mutating calls must throw before they touch anything, which is why the wrapped set is
// compared with its original contents after all of them.
TEST(ReadOnlySetTest, ModifyingFailsAndLeavesTheSetUnchanged) {
    std::unordered_set<int> set{1, 2};
    Collections::Generic::ReadOnlySet<int> view(set);
    try {
        view.Add(3);
        FAIL();
    } catch (const NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Collection is read-only");
    }
    EXPECT_THROW(view.Remove(1), NotSupportedException);
    EXPECT_THROW(view.Clear(), NotSupportedException);
    EXPECT_THROW(view.UnionWith(std::vector<int>{3}), NotSupportedException);
    EXPECT_THROW(view.IntersectWith(std::vector<int>{3}), NotSupportedException);
    EXPECT_THROW(view.ExceptWith(std::vector<int>{1}), NotSupportedException);
    EXPECT_THROW(view.SymmetricExceptWith(std::vector<int>{1}), NotSupportedException);
    EXPECT_EQ(set, (std::unordered_set<int>{1, 2}));
    EXPECT_TRUE(view.IsReadOnly());
}

// The constructor keeps referring to the caller's set instead of copying it, so the set has to
// outlive the view. FromHashSet is the way to get an independent copy.
TEST(ReadOnlySetTest, ChangesToTheWrappedSetShowThrough) {
    std::unordered_set<int> set{1};
    Collections::Generic::ReadOnlySet<int> view(set);
    set.insert(5);
    EXPECT_TRUE(view.Contains(5));
    EXPECT_EQ(view.Count(), 2);
}

TEST(ReadOnlySetTest, FromHashSetCopiesTheCollection) {
    std::vector<int> source{1, 1, 2};
    auto view = Collections::Generic::ReadOnlySet<int>::FromHashSet(source);
    source.push_back(3);
    EXPECT_EQ(view.Count(), 2);
    EXPECT_FALSE(view.Contains(3));
}

TEST(ReadOnlySetTest, SetRelationsAreForwarded) {
    std::unordered_set<int> set{1, 2};
    Collections::Generic::ReadOnlySet<int> view(set);
    // Duplicates in the argument must not count: 1, 2, 2 has three elements but only two distinct
    // ones, so it is equal to the set and not a proper superset of it.
    EXPECT_TRUE(view.IsSubsetOf(std::vector<int>{1, 2, 2}));
    EXPECT_FALSE(view.IsProperSubsetOf(std::vector<int>{1, 2, 2}));
    EXPECT_TRUE(view.IsProperSubsetOf(std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(view.IsSupersetOf(std::vector<int>{2, 2}));
    EXPECT_TRUE(view.IsProperSupersetOf(std::vector<int>{2, 2}));
    EXPECT_FALSE(view.IsProperSupersetOf(std::vector<int>{1, 2}));
    EXPECT_TRUE(view.Overlaps(std::vector<int>{9, 2}));
    EXPECT_FALSE(view.Overlaps(std::vector<int>{9}));
    EXPECT_TRUE(view.SetEquals(std::vector<int>{2, 1, 1}));
    EXPECT_FALSE(view.SetEquals(std::vector<int>{2}));
    std::vector<int> target(3, 0);
    view.CopyTo(target, 1);
    // The iteration order of an unordered set is unspecified, so the copied part is compared
    // without regard to order. Slot 0 lies before the start index and is left out.
    EXPECT_EQ(std::multiset<int>(target.begin() + 1, target.end()), (std::multiset<int>{1, 2}));
    // From index 2 only one slot is left for two elements, which is an ArgumentException; a
    // negative index is reported as out of range instead.
    EXPECT_THROW(view.CopyTo(target, 2), ArgumentException);
    EXPECT_THROW(view.CopyTo(target, -1), ArgumentOutOfRangeException);
    int sum = 0;
    for (int x : view)
        sum += x;
    EXPECT_EQ(sum, 3);
}

}  // namespace
