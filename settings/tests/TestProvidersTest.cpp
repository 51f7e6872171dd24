/*
 * Checks the test doubles for randomness, stored preferences, connection state, the clock and
 * input. Each test builds its own objects, so nothing carries over between tests, but the order of
 * calls inside a test matters: a setter or a delete changes what the later reads answer.
 * Preferences report trouble by exception, with one type for an absent key and another for a value
 * of the wrong kind.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/Exceptions.h"
#include "settings/testing/TestConnectionVerifier.h"
#include "settings/testing/TestDateTimeProvider.h"
#include "settings/testing/TestInputProvider.h"
#include "settings/testing/TestPreferences.h"
#include "settings/testing/TestQuorvaneInputModule.h"
#include "settings/testing/TestRandomProvider.h"

namespace {

using namespace Quorvane::Testing;

TEST(TestRandomProviderTest, RangesAnswerTheLowerEndUntilTheirSwitchIsSet) {
    TestRandomProvider random;
    EXPECT_EQ(random.Range(0, 10), 0);
    EXPECT_EQ(random.Range(1.5f, 4.0f), 1.5f);
    EXPECT_EQ(random.Range(Engine::Vector3{1, 2, 3}, Engine::Vector3{4, 5, 6}), (Engine::Vector3{1, 2, 3}));
    // The range setters act as switches, not as positions within the range: 0.5f makes Range(1.5f,
    // 4.0f) give 4.0f and not the midpoint 2.75f, and a vector with one non-zero component selects
    // the whole upper vector.
    random.SetIntRange(1);
    random.SetFloatRange(0.5f);
    random.SetVector3Range({0, 0, 1});
    random.SetValue(0.25f);
    // The integer upper bound is exclusive, so the upper end of 0 to 10 is 10 - 1 = 9, while the
    // float and vector ranges reach the bound itself.
    EXPECT_EQ(random.Range(0, 10), 9);
    EXPECT_EQ(random.Range(1.5f, 4.0f), 4.0f);
    EXPECT_EQ(random.Range(Engine::Vector3{1, 2, 3}, Engine::Vector3{4, 5, 6}), (Engine::Vector3{4, 5, 6}));
    EXPECT_EQ(random.Value(), 0.25f);
}

TEST(TestPreferencesTest, AValueOfAnotherKindFailsWithAndWithoutADefault) {
    TestPreferences prefs;
    prefs.SetString("name", "chef");
    prefs.SetInt("level", 3);
    prefs.SetFloat("volume", 0.5f);
    EXPECT_THROW(prefs.GetInt("name"), Engine::InvalidCastException);
    EXPECT_THROW(prefs.GetInt("name", 7), Engine::InvalidCastException);
    // An int is not widened: the stored 3 is refused as a float, and the default 1.0f does not
    // hide the mismatch.
    EXPECT_THROW(prefs.GetFloat("level", 1.0f), Engine::InvalidCastException);
    EXPECT_THROW(prefs.GetString("volume"), Engine::InvalidCastException);
    EXPECT_EQ(prefs.GetInt("level", 7), 3);
    EXPECT_EQ(prefs.GetFloat("volume"), 0.5f);
    EXPECT_EQ(prefs.GetString("name", "x"), "chef");
}

TEST(TestPreferencesTest, AnAbsentKeyGivesTheDefaultOrFails) {
    TestPreferences prefs;
    EXPECT_EQ(prefs.GetInt("missing", 4), 4);
    EXPECT_EQ(prefs.GetString("missing", "d"), "d");
    EXPECT_THROW(prefs.GetInt("missing"), Engine::KeyNotFoundException);
    EXPECT_THROW(prefs.GetFloat("missing"), Engine::KeyNotFoundException);
    prefs.SetInt("a", 1);
    // The kinds share one set of keys, so writing a string under "a" replaces the int instead of
    // sitting beside it.
    prefs.SetString("a", "replaced");
    EXPECT_EQ(prefs.GetString("a"), "replaced");
    prefs.SetInt("b", 2);
    prefs.DeleteKey("a");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
}

TEST(TestConnectionVerifierTest, ListenersHearOnlyARaisedChange) {
    TestConnectionVerifier verifier;
    std::vector<bool> heard;
    verifier.OnConnectionStatusChanged().Add([&heard](bool value) { heard.push_back(value); });
    verifier.SetHasConnection(true);
    EXPECT_TRUE(verifier.HasConnection());
    // Setting the state is silent; the listener is called once RaiseStatusChanged runs.
    EXPECT_TRUE(heard.empty());
    verifier.RaiseStatusChanged();
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST(TestDateTimeProviderTest, AllThreeStartAtTheFixedInstant) {
    using namespace std::chrono;
    TestDateTimeProvider clock;
    const auto start = clock.UtcNow();
    const auto midnight = floor<days>(start);
    EXPECT_EQ(year_month_day{midnight}, (year_month_day{year{2123}, month{4}, day{5}}));
    // Subtracting midnight leaves the time of day, 06:07:08.009; the cast drops anything finer
    // than a millisecond.
    EXPECT_EQ(duration_cast<milliseconds>(start - midnight),
              hours{6} + minutes{7} + seconds{8} + milliseconds{9});
    EXPECT_EQ(clock.Now(), start);
    EXPECT_EQ(clock.Today(), start);
}

TEST(TestInputTest, InputAnswersTheOverridesAndTheModuleHasNoPointerData) {
    TestInputProvider input;
    input.SetMouseButtonDownOverride(true);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    // The override ignores the button index, so 0 and 2 agree, and it leaves the button-up answer
    // alone.
    EXPECT_TRUE(input.GetMouseButtonDown(2));
    EXPECT_FALSE(input.GetMouseButtonUp(1));
    EXPECT_EQ(input.GetTouch(3).position, (Engine::Vector2{0, 0}));
    EXPECT_EQ(input.GetTouch(3).tapCount, 0);

    TestQuorvaneInputModule module;
    module.SetIsPointerOverLayerReturnValue(true);
    EXPECT_TRUE(module.IsPointerOverLayer(Engine::InputButton::Left, 5));
    bool pressed = false, released = false;
    EXPECT_THROW(module.GetCurrentPointerEventData(Engine::InputButton::Left),
                 Engine::NotImplementedException);
    EXPECT_THROW(module.GetTouchEventData(Engine::Touch{}, pressed, released),
                 Engine::NotImplementedException);
}

}  // namespace
