#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "engine/app/Runtime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/providers/DateTimeProvider.h"
#include "foundation/providers/RandomProvider.h"
#include "foundation/providers/TimeProvider.h"

using namespace Quorvane;

namespace {

TEST(RandomProviderTest, AnIntRangeExcludesItsTopAndAnEmptyRangeGivesItsBottom) {
    auto& random = RandomProvider::Instance();
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(5, 2), 5);
    bool sawZero = false, sawOne = false;
    for (int i = 0; i < 200; ++i) {
        const int v = random.Range(0, 2);
        ASSERT_TRUE(v == 0 || v == 1) << v;
        sawZero |= v == 0;
        sawOne |= v == 1;
    }
    EXPECT_TRUE(sawZero && sawOne);
}

TEST(RandomProviderTest, DrawsComeFromTheEngineGenerator) {
    auto& random = RandomProvider::Instance();
    Engine::Random::InitState(99);
    const float value = random.Value();
    const float ranged = random.Range(2.0f, 4.0f);
    const Engine::Vector3 v = random.Range(Engine::Vector3(0, 0, 0), Engine::Vector3(1, 2, 3));
    Engine::Random::InitState(99);
    EXPECT_EQ(value, Engine::Random::value());
    EXPECT_EQ(ranged, Engine::Random::Range(2.0f, 4.0f));
    const float x = Engine::Random::Range(0.0f, 1.0f);
    const float y = Engine::Random::Range(0.0f, 2.0f);
    const float z = Engine::Random::Range(0.0f, 3.0f);
    EXPECT_EQ(v, Engine::Vector3(x, y, z));
    EXPECT_EQ(&RandomProvider::Instance(), &random);
}

TEST(TimeProviderTest, ReadsAndWritesTheEngineClock) {
    Engine::Runtime::Reset();
    auto& time = TimeProvider::Instance();
    Engine::Runtime::StepWithDelta(0.5);
    EXPECT_FLOAT_EQ(time.Time(), 0.5f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.5f);
    time.SetTimeScale(0);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    Engine::Runtime::StepWithDelta(0.5);
    EXPECT_FLOAT_EQ(time.Time(), 0.5f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(time.TimeScale(), 0.0f);
    Engine::Runtime::Reset();
}

TEST(DateTimeProviderTest, NowIsTheSystemClockAndTodayIsTheLocalMidnightBeforeIt) {
    auto& clock = DateTimeProvider::Instance();
    const auto before = std::chrono::system_clock::now();
    const auto now = clock.UtcNow();
    const auto today = clock.Today();
    const auto after = std::chrono::system_clock::now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    EXPECT_LE(clock.Now() - now, std::chrono::seconds(1));
    EXPECT_LE(today, now);
    EXPECT_LT(now - today, std::chrono::hours(25));

    // Today is midnight in local time.
    const std::time_t t = std::chrono::system_clock::to_time_t(today);
    std::tm local{};
    ASSERT_NE(localtime_r(&t, &local), nullptr);
    EXPECT_EQ(local.tm_hour, 0);
    EXPECT_EQ(local.tm_min, 0);
    EXPECT_EQ(local.tm_sec, 0);
}

TEST(DateTimeProviderTest, LocalMidnightKeepsTheLocalDate) {
    const auto noon = std::chrono::system_clock::now();
    const auto midnight = DateTimeProvider::LocalMidnight(noon);
    const std::time_t a = std::chrono::system_clock::to_time_t(noon);
    const std::time_t b = std::chrono::system_clock::to_time_t(midnight);
    std::tm x{}, y{};
    localtime_r(&a, &x);
    localtime_r(&b, &y);
    EXPECT_EQ(x.tm_year, y.tm_year);
    EXPECT_EQ(x.tm_yday, y.tm_yday);
    EXPECT_EQ(DateTimeProvider::LocalMidnight(midnight), midnight);
}

}  // namespace
