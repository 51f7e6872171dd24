/*
 * Tests small visual effects: sparkles, pooled particle effects, animations that ignore a pause or
 * start late, a text spinner, text dimming, greying out and texture aspect. Most tests build an
 * object, often inactive until it is configured, then step frames and compare the state with
 * values worked out from durations at 60 frames a second. A random source with a settable share
 * makes the random delays and positions exact. The base fixture clears the session services and
 * the localization after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/app/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/pools/ObjectPool.h"
#include "foundation/routines/CoroutineRunner.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "ui/kit/effects/AnimateWhenPaused.h"
#include "ui/kit/effects/MaterialDesaturation.h"
#include "ui/kit/effects/RandomAnimStart.h"
#include "ui/kit/effects/RotateSpinner.h"
#include "ui/kit/effects/ScrollingTextureShaderAspectFixerRenderer.h"
#include "ui/kit/effects/ScrollingTextureShaderAspectFixerUI.h"
#include "ui/kit/effects/TextAlpha.h"
#include "ui/kit/particles/PoolableParticleSystem.h"
#include "ui/kit/particles/ShiningArea.h"
#include "ui/kit/particles/Spark.h"
#include "ui/tests/SessionFakes.h"

using namespace Engine;

namespace {

/// Range draws give their lower end plus a set share of the span; Value gives that share.
class ShareRandom : public Quorvane::IRandomProvider {
public:
    // With a share of 0.5, Range(0.2f, 0.6f) gives 0.4. Integer draws ignore the share and give
    // their lower end.
    float share = 0;
    float Value() override { return share; }
    int Range(int a, int /*b*/) override { return a; }
    float Range(float a, float b) override { return a + (b - a) * share; }
    Vector3 Range(const Vector3& a, const Vector3& b) override { return a + (b - a) * share; }
};

class VisualEffectsTest : public EngineTesting::EngineTest {
protected:
    // Both are global, so they are cleared here to keep one test's fakes out of the next.
    void TearDown() override {
        UISessionServices::SetCurrent(nullptr);
        Platform::LocalizationPackage::Install(nullptr);
        EngineTest::TearDown();
    }
    ShareRandom random;
};

/// A 200×100 sparkle area with four hidden spark images; switched on by the test.
class ShiningAreaTest : public VisualEffectsTest {
protected:
    void SetUp() override {
        VisualEffectsTest::SetUp();
        auto* go = GameObject::CreateWith<RectTransform>("Sparkles");
        go->SetActive(false);
        static_cast<RectTransform*>(go->GetTransform())->SetSizeDelta({200, 100});
        for (int i = 0; i < 4; ++i) {
            auto* spark =
                GameObject::CreateWith<RectTransform>("Spark" + std::to_string(i), go->GetTransform());
            // Sparks start hidden, so Shown() is 0 until the area brings one up.
            spark->SetActive(false);
            images.push_back(spark->AddComponent<Image>());
        }
        area = go->AddComponent<ShiningArea>();
        area->SetImages(images);
        // The share is still 0 here, so unless a test changes it, float and vector draws give the
        // lower end of their range.
        area->SetRandomProvider(&random);
    }
    int Shown() const {
        return static_cast<int>(std::count_if(
            images.begin(), images.end(), [](Image* image) { return image->GetGameObject()->ActiveSelf(); }));
    }

    std::vector<Image*> images;
    ShiningArea* area = nullptr;
};

TEST_F(ShiningAreaTest, SparksAppearAnEighthOfASecondApartAndANewOneWaitsForAFreeSpark) {
    area->GetGameObject()->SetActive(true);
    std::vector<float> spawnTimes;
    int shownBefore = Shown();
    int mostShown = 0;
    while (Time::time() < 3.0f) {
        Step();
        const int shown = Shown();
        mostShown = std::max(mostShown, shown);
        // Only a rise in the count is recorded. A frame in which one spark ends and another starts
        // leaves the count unchanged and adds no time.
        if (shown > shownBefore)
            spawnTimes.push_back(Time::time());
        shownBefore = shown;
    }
    EXPECT_EQ(mostShown, 4);
    ASSERT_GE(spawnTimes.size(), 6u);
    // An eighth of a second is 7.5 frames, and a spark can only appear on a whole frame, hence the
    // tolerance of one and a half frames.
    for (int i = 1; i < 4; ++i)
        EXPECT_NEAR(spawnTimes[i] - spawnTimes[i - 1], 0.125f, 1.5f / 60) << "spark " << i;
    // The fifth spark is the first one again, free only once its life of 1 s is over.
    EXPECT_GE(spawnTimes[4] - spawnTimes[0], 1.0f);
}

TEST_F(ShiningAreaTest, ReenablingHidesEverySparkAtOnceAndWaitsANewInitialDelay) {
    area->GetTuning().initialDelay = {0.5f, 1.5f};
    // Half way between 0.5 and 1.5 s is a delay of 1 s, or 60 frames: nothing shows after 55, and
    // something does after 75.
    random.share = 0.5f;
    area->GetGameObject()->SetActive(true);
    Step(55);
    EXPECT_EQ(Shown(), 0);
    Step(20);
    EXPECT_GT(Shown(), 0);

    // No frame passes between the two calls, so the sparks must be hidden by the switch itself.
    // The full 60-frame delay then starts anew.
    area->SetEnabled(false);
    area->SetEnabled(true);
    EXPECT_EQ(Shown(), 0);
    Step(55);
    EXPECT_EQ(Shown(), 0);
    Step(20);
    EXPECT_GT(Shown(), 0);
}

TEST_F(VisualEffectsTest, ASparkShrinksAndFadesToClearWhiteOverItsLifeThenHidesAndReportsOnce) {
    auto* go = GameObject::CreateWith<RectTransform>("Spark");
    auto* image = go->AddComponent<Image>();
    go->SetActive(false);
    // A quarter of the way into the area gives x = -100 + 0.25 * 200 = -50 and y = -50 + 0.25 *
    // 100 = -25, and a quarter of a full turn gives 90 degrees.
    random.share = 0.25f;
    Spark spark(image, Rect(-100, -50, 200, 100), 1.0f, random);
    int completions = 0;
    spark.OnComplete().Add([&](Spark* done) {
        EXPECT_EQ(done, &spark);
        ++completions;
    });

    spark.Prepare();
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(go->GetTransform()->LocalPosition(), (Vector3{-50, -25, 0}));
    EXPECT_NEAR(go->GetTransform()->LocalRotation().EulerAngles().z, 90, 1e-3);
    // Scale and alpha both equal the share of life left, so each quarter second takes off 0.25.
    for (float expected : {0.75f, 0.5f, 0.25f, 0.0f}) {
        spark.Animate(0.25f);
        EXPECT_FLOAT_EQ(go->GetTransform()->LocalScale().x, expected);
        EXPECT_EQ(image->GetColor(), (Color{1, 1, 1, expected}));
    }
    // At exactly its full life the spark is at scale 0 but not yet complete; only the next Animate
    // call, which goes past that life, hides it and reports.
    EXPECT_EQ(completions, 0);
    spark.Animate(0.25f);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(completions, 1);
}

// Whether session services are current during the test, and how many effects the pool should hold
// once the finished effect has had time to return.
struct PoolCase {
    bool session;
    std::size_t idleAfter;
};

/// A pool of one particle effect lasting 0.25 s, played from a session-like routine host.
class PooledEffectTest : public VisualEffectsTest, public ::testing::WithParamInterface<PoolCase> {
protected:
    void SetUp() override {
        VisualEffectsTest::SetUp();
        // One host serves two roles: the tests start Play on it, and the fake session offers it as
        // its own routine host.
        host = GameObject::Create("SessionHost")->AddComponent<CoroutineRunnerBehaviour>();
        services.host = host;
        // The pool gets a size of 1, so taking a single effect leaves it with no idle element.
        pool = std::make_unique<ObjectPool>(Prefab{"Burst",
                                                   [](Transform* parent) {
                                                       auto* go = GameObject::Create("Burst", parent);
                                                       go->AddComponent<ParticleSystem>()->SetDuration(0.25f);
                                                       go->AddComponent<PoolableParticleSystem>();
                                                       return go;
                                                   }},
                                            1, GameObject::Create("Pool"));
    }
    CoroutineRunnerBehaviour* host = nullptr;
    UIKitTesting::FakeSessionServices services;
    std::unique_ptr<ObjectPool> pool;
};

TEST_P(PooledEffectTest, AFinishedEffectHidesItselfAndReturnsToItsPoolAFrameLaterOnlyWithASession) {
    // Without this call no services are current. The effect then still plays and hides itself but
    // does not go back to the pool.
    if (GetParam().session)
        UISessionServices::SetCurrent(&services);
    auto* effect = pool->GetElement<PoolableParticleSystem>();
    ASSERT_EQ(pool->IdleCount(), 0u);
    EXPECT_TRUE(effect->DespawnOnDisable());
    auto* target = GameObject::Create("Target");
    target->GetTransform()->SetPosition({30, 40, 0});
    host->StartCoroutine(effect->Play(target->GetTransform()));
    EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(effect->Particles()->IsPlaying());
    EXPECT_EQ(effect->GetTransform()->Position(), (Vector3{30, 40, 0}));

    // The effect lasts 0.25 s, about 15 frames; the limit of 60 makes the assertion fail rather
    // than wait forever.
    ASSERT_TRUE(Runtime::StepUntil([&] { return !effect->GetGameObject()->ActiveSelf(); }, 60));
    EXPECT_FALSE(effect->Particles()->IsPlaying());
    // The effect is hidden but not idle yet, because its return is put off by a frame. The two
    // steps below go past that delay.
    EXPECT_EQ(pool->IdleCount(), 0u);
    Step(2);
    EXPECT_EQ(pool->IdleCount(), GetParam().idleAfter);
}

using PooledEffectReuseTest = PooledEffectTest;

// The alias gives this test a suite name of its own, so it runs once and without a parameter;
// calling GetParam here would abort.
TEST_F(PooledEffectReuseTest, AnEffectShownAgainBeforeItsDelayedReturnStaysOutOfThePool) {
    UISessionServices::SetCurrent(&services);
    auto* effect = pool->GetElement<PoolableParticleSystem>();
    effect->GetGameObject()->SetActive(true);
    // Hiding the effect sets off its delayed return, and Play shows it again before a frame has
    // passed. The return must then notice that the effect is in use.
    effect->GetGameObject()->SetActive(false);
    host->StartCoroutine(effect->Play());
    // Three frames go past the delayed return but end well before the 15 frames of the effect, so
    // it must still be showing.
    Step(3);
    EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
    EXPECT_EQ(pool->IdleCount(), 0u);
}

// With a session the effect ends up idle in the pool; without one the pool stays empty.
INSTANTIATE_TEST_SUITE_P(Sessions, PooledEffectTest,
                         ::testing::Values(PoolCase{true, 1}, PoolCase{false, 0}));

TEST_F(VisualEffectsTest, ARealTimeAnimationAdvancesWhilePausedAndStopsOrLoopsAtItsClipsEnd) {
    for (bool loop : {false, true}) {
        auto* go = GameObject::Create(loop ? "Looping" : "Once");
        go->SetActive(false);
        auto* animation = go->AddComponent<Animation>();
        animation->AddClip({"Intro", 0.5f, false, {}});
        auto* player = go->AddComponent<AnimateWhenPaused>();
        player->SetIntroAnimation({"Intro", 0.5f, false, {}});
        player->SetLoopAnimation(loop);
        Time::SetTimeScale(0);
        go->SetActive(true);
        // Fifteen steps advance the clip by only 14 frames, since the first one starts it at time
        // 0.
        Step(15);
        EXPECT_NEAR(animation->Time(), 14 / 60.0f, 1e-3) << "loop " << loop;
        // After 45 steps, 44/60 s or about 0.73 s have passed, more than the clip's 0.5 s: a
        // single play rests at the end, while a loop has begun again.
        Step(30);
        if (loop)
            EXPECT_LT(animation->Time(), 0.5f);
        else
            EXPECT_FLOAT_EQ(animation->Time(), 0.5f);
    }
}

TEST_F(VisualEffectsTest, AnAnimationStartsAfterARandomDelayOfGameTimeOnEveryEnable) {
    auto* go = GameObject::Create("Bobbing");
    go->SetActive(false);
    auto* animator = go->AddComponent<Animator>();
    auto* starter = go->AddComponent<RandomAnimStart>();
    starter->SetRandomProvider(&random);
    starter->SetRange({0.2f, 0.6f});
    // The delay is 0.2 + 0.4 * 0.5 = 0.4 s, or 24 frames, which lies between the checks after 23
    // and 25 steps.
    random.share = 0.5f;
    go->SetActive(true);
    EXPECT_FALSE(animator->Enabled());
    Step(23);
    EXPECT_FALSE(animator->Enabled());
    Step(2);
    EXPECT_TRUE(animator->Enabled());

    go->SetActive(false);
    // Each enable switches the animator off again and starts a new delay. With the time scale at 0
    // no game time passes, so that delay never runs out.
    go->SetActive(true);
    EXPECT_FALSE(animator->Enabled());
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_FALSE(animator->Enabled());
}

TEST_F(VisualEffectsTest, TheSpinnerLeadsTheLocalizedTextWithTheCurvesAngle) {
    Testing::TempFolder folder;
    folder.Write("Localization/en.json", R"({"Main/loading":"Loading"})");
    const auto previousRoot = Resources::Root();
    // The resource root points to the temporary folder only while the localization is constructed.
    // The texts are loaded by then, so the old root can be restored before they are looked up.
    Resources::SetRoot(folder.Path());
    Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
        [](const std::string&) -> std::optional<std::string> { return std::nullopt; }));
    Resources::SetRoot(previousRoot);

    auto* go = GameObject::CreateWith<RectTransform>("Spinner");
    go->AddComponent<Text>();
    go->AddComponent<TextLocalizer>();
    auto* spinner = go->AddComponent<RotateSpinner>();
    spinner->SetCurve(AnimationCurve::Linear(0, 0, 1, -360));
    spinner->SetOriginalTermValue("Main/loading");
    // Setting the term's key alone resolves nothing; the text is looked up by SetOriginalTerm.
    EXPECT_EQ(spinner->LastLocalizedText(), "");
    spinner->SetOriginalTerm();
    EXPECT_EQ(spinner->LastLocalizedText(), "Loading");
    // Half a second along a line from 0 to -360 over one second gives -180.
    Step(30);
    EXPECT_EQ(go->GetComponent<Text>()->GetText(), "<rotate=-180><sprite name=Spinner></rotate> Loading");

    // Disabling freezes the text at its last angle; it does not remove the spinner mark.
    spinner->Disable();
    Step(15);
    EXPECT_EQ(go->GetComponent<Text>()->GetText(), "<rotate=-180><sprite name=Spinner></rotate> Loading");
}

TEST_F(VisualEffectsTest, TheTextDimmerKeepsTheColourAndSetsOnlyTheAlpha) {
    auto* go = GameObject::CreateWith<RectTransform>("Label");
    auto* text = go->AddComponent<Text>();
    text->SetColor({0.5f, 0.25f, 1, 1});
    auto* dimmer = go->AddComponent<TextAlpha>();
    // Disabled text drops to an alpha of 0.8 and enabled text goes back to 1, while red, green and
    // blue stay as set.
    dimmer->SetTextDisabled(true);
    EXPECT_EQ(text->GetColor(), (Color{0.5f, 0.25f, 1, 0.8f}));
    dimmer->SetTextDisabled(false);
    EXPECT_EQ(text->GetColor(), (Color{0.5f, 0.25f, 1, 1}));
}

TEST_F(VisualEffectsTest, GreyingOutChangesOnlyTheRenderersOwnMaterial) {
    auto shared = std::make_shared<Material>("Sprites");
    shared->SetFloat("_Saturation", 1);
    auto* plain = GameObject::Create("Plain")->AddComponent<SpriteRenderer>();
    plain->SetSharedMaterial(shared);
    auto* go = GameObject::Create("Locked");
    go->SetActive(false);
    auto* locked = go->AddComponent<SpriteRenderer>();
    // Both renderers start with the same material, so a change made to it directly would also grey
    // out the plain one.
    locked->SetSharedMaterial(shared);
    go->AddComponent<MaterialDesaturation>();
    go->SetActive(true);
    EXPECT_FLOAT_EQ(locked->GetMaterial().GetFloat("_Saturation"), 0);
    EXPECT_FLOAT_EQ(plain->SharedMaterial().GetFloat("_Saturation"), 1);
}

TEST_F(VisualEffectsTest, TheScrollingTextureKeepsItsAspectOnRenderersAndImagesAlike) {
    Screen::SetResolution(540, 960);
    auto* world = GameObject::Create("Water");
    // The object stays inactive until the texture scale is set, because the fixer derives its
    // result from that scale when it is activated.
    world->SetActive(false);
    auto* renderer = world->AddComponent<SpriteRenderer>();
    renderer->SharedMaterial().SetTextureScale("_ScrollTex", {2, 1});
    world->AddComponent<Quorvane::ScrollingTextureShaderAspectFixerRenderer>();
    auto* ui = GameObject::CreateWith<RectTransform>("Stripes");
    ui->SetActive(false);
    auto* image = ui->AddComponent<Image>();
    image->MaterialInstance().SetTextureScale("_ScrollTex", {0.5f, 3});
    ui->AddComponent<Quorvane::ScrollingTextureShaderAspectFixerUI>();

    world->SetActive(true);
    ui->SetActive(true);
    const Vector2 worldScale = renderer->SharedMaterial().GetTextureScale("_ScrollTex");
    const Vector2 uiScale = image->MaterialInstance().GetTextureScale("_ScrollTex");
    // The x scale is kept and y becomes x times height over width: 2 * 960 / 540 is about 3.56 and
    // 0.5 * 960 / 540 about 0.89. The earlier y values 1 and 3 play no part.
    EXPECT_FLOAT_EQ(worldScale.x, 2);
    EXPECT_FLOAT_EQ(worldScale.y, 2 * 960.0f / 540);
    EXPECT_FLOAT_EQ(uiScale.x, 0.5f);
    EXPECT_FLOAT_EQ(uiScale.y, 0.5f * 960.0f / 540);
}

}  // namespace
