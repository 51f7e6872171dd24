/*
 * Tests how a burst of icons is created, flies to a destination and reports back, and how the
 * manager refreshes its systems. The fixture sets up one particle component with a fixed random
 * source, a coin template, a destination and a shine object, and counts arrivals and stops through
 * its events. A test starts a burst with CreateAndPlay, steps frames and compares the counters
 * with the list of live icons.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "ui/kit/particles/UIParticles.h"
#include "ui/kit/particles/UIParticlesManager.h"
#include "ui/tests/UIKitTestSupport.h"

using namespace Engine;

namespace {

/// Every draw is the middle of its range, so start points are known.
class MiddleRandom : public Quorvane::IRandomProvider {
public:
    float Value() override { return 0.5f; }
    // An integer draw gives the lower end, not the middle: Range(0, 4) is 0.
    int Range(int a, int /*b*/) override { return a; }
    float Range(float a, float b) override { return (a + b) / 2; }
    Vector3 Range(const Vector3& a, const Vector3& b) override { return (a + b) * 0.5f; }
};

/// Counts its sound hook.
class CountingParticles : public UIParticles {
public:
    int sounds = 0;
    void PlaySoundOnParticleDestroy() override { ++sounds; }
};

class UIParticlesTest : public UIKitTesting::UIKitTest {
protected:
    void SetUp() override {
        UIKitTest::SetUp();
        auto* go = GameObject::CreateWith<RectTransform>("Coins", canvasObject->GetTransform());
        // The object stays inactive until its random source, template, destination and tuning are
        // set, so the component is first activated fully configured.
        go->SetActive(false);
        // The particles' local space is the canvas's, measured from its bottom-left corner.
        go->GetTransform()->SetPosition({0, 0, 0});
        particles = go->AddComponent<CountingParticles>();
        particles->SetRandomProvider(&random);
        particles->SetSpriteTemplate({"Coin", [](Transform* parent) {
                                          auto* coin = GameObject::CreateWith<RectTransform>("Coin", parent);
                                          coin->AddComponent<Image>()->SetSprite("coin");
                                          return coin;
                                      }});
        destination = Rect("Counter", {500, 900}, {40, 40});
        particles->SetDestination(destination);
        shine = GameObject::Create("Shine", go->GetTransform());
        particles->SetShineOnDie(shine);
        auto& tuning = particles->GetTuning();
        tuning.speed = 1200;
        // Ranges with equal ends leave no spread, so the safe borders are 20 and 40 whatever the
        // random source gives.
        tuning.horizontalSafeBorderRange = {20, 20};
        tuning.verticalSafeBorderRange = {40, 40};
        tuning.shineTime = 0.1f;
        go->SetActive(true);
        particles->OnParticleReachedDestination().Add([this] { ++arrivals; });
        particles->OnParticleStop().Add([this] { ++stops; });
    }
    // Returns the number of frames stepped. The limit of 600 frames, ten seconds at 60 a second,
    // turns an icon that never arrives into a failed expectation instead of an endless loop.
    int RunUntilArrivals(int wanted, int maxFrames = 600) {
        int frames = 0;
        while (arrivals < wanted && frames < maxFrames) {
            Step();
            ++frames;
        }
        return frames;
    }

    MiddleRandom random;
    CountingParticles* particles = nullptr;
    RectTransform* destination = nullptr;
    GameObject* shine = nullptr;
    int arrivals = 0;
    int stops = 0;
};

TEST_F(UIParticlesTest, EveryIconArrivesExactlyOnceInRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    EXPECT_EQ(particles->CreateAndPlay(5), 5);
    EXPECT_EQ(particles->Particles().size(), 5u);
    EXPECT_FALSE(particles->Sprite()->ActiveSelf());
    // From the canvas centre (270, 480) to (500, 900) at 1200 units per second: about 0.4 s.
    const int frames = RunUntilArrivals(5);
    EXPECT_EQ(arrivals, 5);
    // The path is about 479 units long, which takes about 24 frames at this speed; the bounds
    // leave room for frame rounding and the start of the flight.
    EXPECT_GT(frames, 20);
    EXPECT_LT(frames, 40);
    // Two more seconds would reveal an icon that reports its arrival twice.
    Step(120);
    EXPECT_EQ(arrivals, 5);
    EXPECT_TRUE(particles->Particles().empty());
    // The sound belongs to the burst, not to the icon: five icons give one. Running out by arrival
    // is not a stop either, so that event stays silent.
    EXPECT_EQ(particles->sounds, 1);
    EXPECT_EQ(stops, 0);
}

TEST_F(UIParticlesTest, IconsStartSmallAndGrowToTheFinalScale) {
    particles->CreateAndPlay(1);
    Transform* icon = particles->Particles().front()->GetTransform();
    EXPECT_LT(icon->LocalScale().x, 0.5f);
    // Ten frames are less than half of the flight, so the icon still exists when its scale is read
    // again.
    Step(10);
    EXPECT_GT(icon->LocalScale().x, 0.5f);
    EXPECT_LE(icon->LocalScale().x, 1.0f);
}

TEST_F(UIParticlesTest, ABurstIsLimitedToEightyIcons) {
    // The return value is the limited count, not the 200 asked for.
    EXPECT_EQ(particles->CreateAndPlay(200), UIParticles::MaximumParticles);
    EXPECT_EQ(particles->Particles().size(), 80u);
    RunUntilArrivals(80);
    Step(5);
    EXPECT_EQ(arrivals, 80);
}

TEST_F(UIParticlesTest, AnEmptyBurstStillPlaysItsSoundOneFrameLater) {
    EXPECT_EQ(particles->CreateAndPlay(0), 0);
    // A negative count is handed back unchanged and counts as an empty burst too, so both calls
    // together give two sounds.
    EXPECT_EQ(particles->CreateAndPlay(-3), -3);
    EXPECT_EQ(particles->sounds, 0);
    Step();
    EXPECT_EQ(particles->sounds, 2);
    EXPECT_TRUE(particles->Particles().empty());
}

TEST_F(UIParticlesTest, ACreationSpanSpreadsTheIconsAndDelaysTheSound) {
    particles->GetTuning().creationTimeSpan = 1;
    particles->GetTuning().speed = 1;  // they stay in flight
    particles->CreateAndPlay(4);
    std::vector<int> appearances;
    // The first icon exists as soon as CreateAndPlay returns, so counting starts at one and four
    // icons give three later appearances.
    std::size_t seen = 1;
    int soundFrame = -1;
    for (int frame = 1; frame <= 80; ++frame) {
        Step();
        if (particles->Particles().size() > seen) {
            seen = particles->Particles().size();
            appearances.push_back(frame);
        }
        if (soundFrame < 0 && particles->sounds > 0)
            soundFrame = frame;
    }
    // A quarter of a second (15 frames) apart, the sound after one second and one frame.
    ASSERT_EQ(appearances.size(), 3u);
    EXPECT_NEAR(appearances[0], 15, 1);
    EXPECT_NEAR(appearances[2], 45, 1);
    EXPECT_NEAR(soundFrame, 61, 1);
}

TEST_F(UIParticlesTest, AnIconNearItsDestinationArrivesAtOnce) {
    // This is the canvas centre, where a burst without an origin starts, so the distance to fly is
    // zero.
    destination->SetPosition({270, 480, 0});
    particles->CreateAndPlay(2);
    // No frame has been stepped yet: both arrivals are raised inside CreateAndPlay.
    EXPECT_EQ(arrivals, 2);
    EXPECT_TRUE(particles->Particles().empty());
    EXPECT_TRUE(shine->ActiveSelf());
    // The shine lasts 0.1 s, or 6 frames, so ten frames outlast it.
    Step(10);
    EXPECT_FALSE(shine->ActiveSelf());
}

TEST_F(UIParticlesTest, AnIconWithAnOriginStartsAtItsScreenPoint) {
    particles->CreateAndPlay(1, Vector3(100, 200, 0));
    EXPECT_EQ(particles->Particles().front()->GetTransform()->LocalPosition(), Vector3(100, 200, 0));
}

TEST_F(UIParticlesTest, DeactivatingTheTargetEndsEveryFlightWithItsArrivalAndNoShine) {
    particles->CreateAndPlay(3);
    // After three of about 24 frames all the icons are still on their way.
    Step(3);
    destination->GetGameObject()->SetActive(false);
    Step();
    EXPECT_EQ(arrivals, 3);
    EXPECT_FALSE(shine->ActiveSelf());
}

TEST_F(UIParticlesTest, DisablingTheComponentClearsTheIconsWithoutArrivals) {
    particles->CreateAndPlay(3);
    Step(2);
    particles->SetEnabled(false);
    // The stop is raised inside SetEnabled, before any frame, and the later check shows that it is
    // not raised again.
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(particles->Particles().empty());
    Step(60);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(stops, 1);
}

TEST_F(UIParticlesTest, ARequestOnAnInactiveComponentStartsNothing) {
    particles->GetGameObject()->SetActive(false);
    // The requested count comes back although nothing starts, so the return value does not tell
    // whether a burst is running. Activating the object later does not make up for the request.
    EXPECT_EQ(particles->CreateAndPlay(3), 3);
    particles->GetGameObject()->SetActive(true);
    Step(60);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(particles->sounds, 0);
}

TEST_F(UIParticlesTest, ADelayedBurstScattersHoversThenFlies) {
    auto& tuning = particles->GetTuning();
    tuning.dispersionDuration = 0.2f;
    tuning.delayDuration = 0.3f;
    tuning.delayDisplacementDistance = 30;
    tuning.delayRotationAngle = 90;
    particles->CreateAndPlay(2, std::nullopt, true);
    // Scattering and hovering take 0.2 + 0.3 = 0.5 s, or 30 frames, so no icon can have arrived
    // after 25.
    Step(25);  // still hovering
    EXPECT_EQ(arrivals, 0);
    RunUntilArrivals(2);
    EXPECT_EQ(arrivals, 2);
}

TEST(UIParticlesManagerTest, RefreshingAsksTheCoinSystemToResolveItsDestinationAgain) {
    class RefreshingParticles : public UIParticles, public IRefreshableParticleDestination {
    public:
        int refreshes = 0;
        void RefreshDestination() override { ++refreshes; }
    };
    // This test has no fixture, so it resets the runtime itself before and after.
    Runtime::Reset();
    auto* go = GameObject::Create("Particles");
    auto* manager = go->AddComponent<UIParticlesManager>();
    auto* coins = GameObject::Create("Coins", go->GetTransform())->AddComponent<RefreshingParticles>();
    auto* gems = GameObject::Create("Gems", go->GetTransform())->AddComponent<UIParticles>();
    // The gems lack the refresh interface and the last two systems are null, so the refresh below
    // must also cope with both cases.
    manager->SetSystems(coins, gems, nullptr, nullptr);
    manager->RefreshParticleSystems();
    EXPECT_EQ(coins->refreshes, 1);
    EXPECT_EQ(manager->HardCurrency(), gems);
    EXPECT_EQ(manager->StageCompletion(), nullptr);
    Runtime::Reset();
}

}  // namespace
