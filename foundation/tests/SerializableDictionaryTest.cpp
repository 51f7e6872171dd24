/*
 * Checks the wrappers that make a dictionary, a date and an identifier storable. The dictionary
 * and the date work through a pair of hooks: OnBeforeSerialize copies the live value into plain
 * fields, and OnAfterDeserialize rebuilds it from them, so setting those fields by hand stands in
 * for a real load.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/json/Json.h"
#include "foundation/json/SerializableDateTime.h"
#include "foundation/json/SerializableDictionary.h"
#include "foundation/json/SerializableId.h"

namespace {

using Quorvane::Serialization::SerializableDateTime;
using Quorvane::Serialization::Collections::Generic::SerializableDictionary;

TEST(SerializableDictionaryTest, ListsMirrorTheEntriesBeforeSerialization) {
    SerializableDictionary<std::string, int> dictionary{{"a", 1}, {"b", 2}};
    dictionary.OnBeforeSerialize();
    ASSERT_EQ(dictionary.keys.size(), 2u);
    ASSERT_EQ(dictionary.values.size(), 2u);
    // Looking up each key checks that both lists use the same index for one entry, without
    // assuming an order of entries.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(dictionary.at(dictionary.keys[i]), dictionary.values[i]);
}

TEST(SerializableDictionaryTest, EntriesAreRebuiltFromTheListsAfterDeserialization) {
    SerializableDictionary<std::string, int> dictionary{{"stale", 9}};
    dictionary.keys = {"x", "y"};
    dictionary.values = {1, 2};
    dictionary.OnAfterDeserialize();
    EXPECT_EQ(dictionary.size(), 2u);
    EXPECT_EQ(dictionary.at("x"), 1);
    // The old entry is gone, so the lists replace the content and are not merged into it. They are
    // emptied afterwards.
    EXPECT_EQ(dictionary.count("stale"), 0u);
    EXPECT_TRUE(dictionary.keys.empty());
    EXPECT_TRUE(dictionary.values.empty());
}

TEST(SerializableDictionaryTest, AKeyListedTwiceFails) {
    SerializableDictionary<int, int> dictionary;
    dictionary.keys = {1, 1};
    dictionary.values = {1, 2};
    // A repeated key is an error; neither the first nor the last value silently wins.
    EXPECT_THROW(dictionary.OnAfterDeserialize(), Quorvane::ArgumentException);
}

struct Holder {
    SerializableDictionary<std::string, int> counts;
    VELMORA_JSON_RECORD(Holder, counts)
};

TEST(SerializableDictionaryTest, JsonStoresItAsKeyValuePairs) {
    Holder holder;
    holder.counts["x"] = 1;
    // JSON uses key and value objects instead of the two lists, and needs no call to the hooks.
    EXPECT_EQ(Quorvane::Json::Serialize(holder), R"({"counts":[{"key":"x","value":1}]})");
}

TEST(SerializableDateTimeTest, BinaryFormRoundTripsWithTheUtcKind) {
    // The fraction of a second checks precision: 1234567 microseconds must survive the round trip
    // unrounded.
    auto date = std::chrono::sys_days{std::chrono::year{2024} / 5 / 17} + std::chrono::microseconds(1234567);
    SerializableDateTime stored(date);
    stored.OnBeforeSerialize();
    EXPECT_EQ(stored.value & 0x4000'0000'0000'0000, 0x4000'0000'0000'0000);
    SerializableDateTime restored;
    // Only this number is carried over, as a serializer would do, so the date and its kind must
    // both fit in it.
    restored.value = stored.value;
    restored.OnAfterDeserialize();
    EXPECT_EQ(restored.Value(), date);
    EXPECT_EQ(SerializableDateTime::ToBinary(std::chrono::system_clock::time_point{}),
              621'355'968'000'000'000 | 0x4000'0000'0000'0000);
    // Zero is refused with an exception and does not turn into some default date.
    EXPECT_THROW(SerializableDateTime::FromBinary(0), Quorvane::ArgumentOutOfRangeException);
}

TEST(SerializableIdTest, KeepsItsIdentifier) {
    EXPECT_EQ(SerializableId("quest-1").Id(), "quest-1");
    EXPECT_EQ(SerializableId().Id(), "");
}

}  // namespace
