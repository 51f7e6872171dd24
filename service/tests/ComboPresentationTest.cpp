/*
 * Drives the combo model together with its meter and overlay views and their controllers on a
 * hand-stepped engine runtime, and checks what ends up on screen: ring fill, caps, colours, clips,
 * flying effects, overlay and shake. The fixture builds both views before each test; a test that
 * needs the model then calls Make, which lays the model, the effect factory and the controllers
 * over those views. Input goes in through the model's tracking and assignment calls, Seconds lets
 * time pass, and results are read from the engine objects the fixture points to. Tests of the
 * meter alone skip Make and call the view directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/camera/ICameraShake.h"
#include "engine/animation/Animator.h"
#include "engine/app/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/providers/TimeProvider.h"
#include "foundation/routines/CoroutineRunner.h"
#include "service/combo/ComboBurst.h"
#include "service/combo/ComboManagerModel.h"
#include "service/combo/ComboParticle.h"
#include "service/combo/ComboParticlesFactory.h"
#include "service/combo/ComboScoreUIController.h"
#include "service/combo/ComboScoreUIView.h"
#include "service/combo/ComboScreenUIController.h"
#include "service/combo/ComboScreenUIView.h"
#include "service/tests/ComboTestDoubles.h"
#include "ui/kit/ViewBuilder.h"

namespace ComboPresentation {

using namespace ComboTest;

// Adds nothing to its base; it is the component SetUp attaches to a game object and Make hands to
// the model as its coroutine runner.
class Host : public CoroutineRunnerBehaviour {};

/// Records the presets it is asked to play.
class RecordingShake final : public Engine::Behaviour, public ICameraShake {
public:
    void Shake(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

// Seconds divides by this to turn a duration into steps, so its count is right only while one
// runtime step advances time by the same 1/60 s.
constexpr float kFrame = 1.0f / 60.0f;
// Distance of both caps from the ring's centre. BuildMeter places them straight above it, and the
// cap test expects the end cap at this distance at each quarter.
constexpr float kCapRadius = 40;
// Length of every beam and burst made from the templates; the beam test waits this long before it
// looks for them in the pools.
constexpr float kEffectSeconds = 0.5f;
const Engine::Vector3 kTable{1, 0, 2};
// The four colours all differ, so a ring tint put on the face, or one look's tint left over in the
// other, fails ExpectLook.
const Engine::Color kNormalRing{0, 0, 1, 1}, kNormalFace{1, 1, 1, 1};
const Engine::Color kBoostRing{1, 0, 0, 1}, kBoostFace{1, 1, 0, 1};

// Makes a prefab whose builder creates an object with a particle system and a T that is given that
// system, so T needs a SetParticleSystem method. The builder keeps only the pointer to the name,
// which therefore has to outlive the prefab; both uses pass string literals.
template <class T>
Engine::Prefab EffectTemplate(const char* name) {
    return {name, [name](Engine::Transform* parent) {
                Engine::GameObject* go = Engine::GameObject::Create(name);
                go->GetTransform()->SetParent(parent, false);
                auto* ps = go->AddComponent<Engine::ParticleSystem>();
                ps->SetDuration(kEffectSeconds);
                go->AddComponent<T>()->SetParticleSystem(ps);
                return go;
            }};
}

bool Shown(const Engine::Image* image) {
    return image->GetGameObject()->ActiveSelf();
}

class ComboPresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        BuildMeter();
        BuildOverlay();
    }
    // The controllers go before the model they were built on, and all three before the runtime
    // beneath them is reset. The factory and settings are left to the fixture's destructor. In
    // tests that never call Make the pointers are empty and these resets do nothing.
    void TearDown() override {
        scoreController.reset();
        screenController.reset();
        combo.reset();
        Engine::Runtime::Reset();
    }

    void BuildMeter() {
        Engine::Transform* root = ViewBuilder::MakeRect("ComboScore", nullptr, ViewBuilder::Stretch);
        meter = root->GetGameObject()->AddComponent<ComboScoreUIView>();
        const auto part = [root](const char* name) {
            return ViewBuilder::MakeImage(name, root, ViewBuilder::Centered({0.5f, 0.5f}, {10, 10}), "");
        };
        ComboScoreUIView::References refs;
        // The chained assignments store each image twice, in the view's references and in the
        // fixture, so a test inspects the very object the view changes.
        refs.radialFill = ring = part("Ring");
        refs.increasingGlow = increasingGlow = part("IncreasingGlow");
        refs.startDetail = startCap = part("StartCap");
        startCap->GetTransform()->SetLocalPosition({0, kCapRadius, 0});
        refs.endDetail = endCap = part("EndCap");
        // The z of 3 is a marker: the cap test checks it after each move, so code that rebuilt the
        // position from x and y alone would fail there.
        endCap->GetTransform()->SetLocalPosition({0, kCapRadius, 3});
        refs.normalIcon = normalIcon = part("NormalIcon");
        refs.frontSide = face = part("Face");
        refs.glow = glow = part("Glow");
        refs.glowIcon = glowIcon = part("GlowIcon");
        sparkles = ViewBuilder::MakeRect("Sparkles", root, ViewBuilder::Stretch)
                       ->GetGameObject()
                       ->AddComponent<ShiningArea>();
        refs.shiningArea = sparkles;
        clips = root->GetGameObject()->AddComponent<Engine::Animation>();
        clips->AddClip({ComboScoreUIView::BOOST_CLIP, 0.5f, true, {}});
        // The end event sits at 0.3 s, the clip's full length. Tests rely on that spot: 0.2 s into
        // the clip the increase-ended callback has not come, 0.4 s in it has come once.
        clips->AddClip(
            {ComboScoreUIView::INCREASE_CLIP, 0.3f, false, {{0.3f, ComboScoreUIView::INCREASE_ENDED_EVENT}}});
        clips->AddClip({ComboScoreUIView::RELEASE_CLIP, 0.2f, false, {}});
        refs.resizeAnimation = clips;
        refs.normalState = {kNormalFace, kNormalRing};
        refs.boostingState = {kBoostFace, kBoostRing};
        refs.particleTemplate = EffectTemplate<ComboParticle>("ComboParticle");
        refs.comboBurstTemplate = EffectTemplate<ComboBurst>("ComboBurst");
        meter->SetReferences(std::move(refs));
        meter->OnIncreaseEnded().Add([this] { ++increaseEnds; });
    }

    // Leaves the overlay object active. With live controllers StartTracking turns it off; the test
    // that disposes them first uses this starting state to show that nothing touched it.
    void BuildOverlay() {
        Engine::GameObject* go =
            ViewBuilder::MakeRect("ComboScreen", nullptr, ViewBuilder::Stretch)->GetGameObject();
        overlay = go->AddComponent<ComboScreenUIView>();
        overlayClips = go->AddComponent<Engine::Animation>();
        overlayClips->AddClip({ComboScreenUIView::FADE_IN, 0.3f, false, {}});
        overlayClips->AddClip({ComboScreenUIView::FADE_OUT, 0.3f, false, {}});
        // The view gets this in place of a real camera shake, so a test can read which presets
        // were asked for and how often.
        shake = go->AddComponent<RecordingShake>();
        overlay->SetReferences(overlayClips, shake);
    }

    /// The combo model with the whole display over it, as the map's UI makes them.
    void Make(std::vector<ComboIntervalSettings> intervals) {
        // Each object is built from ones made before it, so the order is fixed: settings, model,
        // factory, then the controllers. Call Make once per test, since a second call would
        // replace the settings while the first model still stands.
        settings = std::make_unique<Settings>(std::move(intervals));
        combo = std::make_unique<ComboManagerModel>(*settings, *host, time, sounds, music, analytics);
        factory = std::make_unique<ComboParticlesFactory>(meter->ParticleTemplate(), meter->BurstTemplate());
        scoreController = std::make_unique<ComboScoreUIController>(*combo, *meter, *factory);
        screenController = std::make_unique<ComboScreenUIController>(*combo, *overlay);
    }

    // Rounds up to whole frames, so 0.01 s is still one step. Float error may add a step when the
    // duration is a whole number of frames, which is why the tests look well before or after an
    // event and not on its exact frame.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(std::ceil(seconds / kFrame)); ++i)
            Engine::Runtime::Step();
    }

    // The false leaves inactive objects out, so an effect waiting in its pool is not counted as
    // shown.
    template <class T>
    std::vector<T*> ShownUnderMeter() const {
        std::vector<T*> shown;
        for (T* effect : meter->GetGameObject()->GetComponentsInChildren<T>(false))
            shown.push_back(effect);
        return shown;
    }

    static ObjectPool* Pool(const char* name) { return ObjectPoolManager::Instance()->GetPool(name); }

    // Checks one look as a whole: glow, glow icon and sparkles show only while boosting, the
    // normal icon only otherwise, and both caps share the ring's colour. The fill is not checked
    // here, because the two looks treat it differently.
    void ExpectLook(bool boosting) const {
        EXPECT_EQ(Shown(glow), boosting);
        EXPECT_EQ(Shown(glowIcon), boosting);
        EXPECT_EQ(sparkles->GetGameObject()->ActiveSelf(), boosting);
        EXPECT_EQ(Shown(normalIcon), !boosting);
        const Engine::Color ringColor = boosting ? kBoostRing : kNormalRing;
        for (const Engine::Image* part : {ring, startCap, endCap})
            EXPECT_EQ(part->GetColor(), ringColor) << part->GetGameObject()->Name();
        EXPECT_EQ(face->GetColor(), boosting ? kBoostFace : kNormalFace);
    }

    // These point to objects that live in the engine; the fixture does not free them. They are
    // good until the runtime is reset or a test destroys the view they belong to.
    Host* host = nullptr;
    ComboScoreUIView* meter = nullptr;
    Engine::Image *ring = nullptr, *increasingGlow = nullptr, *startCap = nullptr, *endCap = nullptr;
    Engine::Image *normalIcon = nullptr, *face = nullptr, *glow = nullptr, *glowIcon = nullptr;
    ShiningArea* sparkles = nullptr;
    Engine::Animation* clips = nullptr;
    ComboScreenUIView* overlay = nullptr;
    Engine::Animation* overlayClips = nullptr;
    RecordingShake* shake = nullptr;
    // Counts the meter's increase-ended calls since SetUp and is never set back, so a check late
    // in a test has to compare with an earlier count.
    int increaseEnds = 0;

    Quorvane::TimeProvider& time = Quorvane::TimeProvider::Instance();
    // Declared ahead of the three doubles that hold a reference to it, so it is destroyed after
    // them. The tests here do not read it.
    CallLog log;
    Sounds sounds{log};
    Music music{log};
    Analytics analytics{log};
    // Members are destroyed in reverse order, so whatever TearDown leaves goes factory first, then
    // settings.
    std::unique_ptr<Settings> settings;
    std::unique_ptr<ComboManagerModel> combo;
    std::unique_ptr<ComboParticlesFactory> factory;
    std::unique_ptr<ComboScoreUIController> scoreController;
    std::unique_ptr<ComboScreenUIController> screenController;
};

TEST_F(ComboPresentationTest, TheEndCapRunsClockwiseFromTheTopAndBothCapsHideOnAnAlmostEmptyRing) {
    struct Case {
        float fill;
        bool capsShown;
        float capX, capY;
    };
    // At fill f the cap belongs at (40 sin 2πf, 40 cos 2πf): 0.25 gives (40, 0), 0.5 gives (0,
    // -40), and 1 is back at the top. The rows at 0.005 and 0.01 enclose the point from which the
    // caps show; their zero positions are never compared.
    const Case cases[] = {
        {0.0f, false, 0, kCapRadius}, {0.005f, false, 0, 0},        {0.01f, true, 0, 0},
        {0.25f, true, kCapRadius, 0}, {0.5f, true, 0, -kCapRadius}, {0.75f, true, -kCapRadius, 0},
        {1.0f, true, 0, kCapRadius},
    };
    for (const Case& c : cases) {
        meter->StaticSetRadialFill(c.fill);
        SCOPED_TRACE("fill " + std::to_string(c.fill));
        EXPECT_FLOAT_EQ(ring->FillAmount(), c.fill);
        EXPECT_FLOAT_EQ(increasingGlow->FillAmount(), c.fill);
        EXPECT_EQ(Shown(startCap), c.capsShown);
        EXPECT_EQ(Shown(endCap), c.capsShown);
        const Engine::Vector3 cap = endCap->GetTransform()->LocalPosition();
        EXPECT_FLOAT_EQ(cap.z, 3) << "the cap keeps its depth";
        // Comparing floats exactly works here because both sides come from the same literals.
        if (c.fill == 0.005f || c.fill == 0.01f)
            continue;  // hidden or just past the top: the position matters only at the quarter points
        // The tolerance leaves room for float trigonometry, which need not give an exact 0 at a
        // quarter turn.
        EXPECT_NEAR(cap.x, c.capX, 1e-3f);
        EXPECT_NEAR(cap.y, c.capY, 1e-3f);
    }
}

TEST_F(ComboPresentationTest, TheBoostLookFillsTheRingAndTheNormalLookLeavesTheFillAlone) {
    meter->StaticSetRadialFill(0.3f);
    meter->SetNormalState();
    ExpectLook(false);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0.3f);

    meter->SetBoostState();
    ExpectLook(true);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 1.0f) << "the rush shows a full ring whatever the count-up showed";
    EXPECT_TRUE(Shown(endCap));
    EXPECT_EQ(clips->CurrentClip(), ComboScoreUIView::BOOST_CLIP);

    // The 0.3 from before the boost does not come back: the normal look leaves the full ring
    // standing until something sets the fill again.
    meter->SetNormalState();
    ExpectLook(false);
    EXPECT_FLOAT_EQ(ring->FillAmount(), 1.0f);
}

TEST_F(ComboPresentationTest, TheIncreaseClipPlaysAtItsOwnLengthAndItsEndIsTold) {
    // Another clip is made current first, so the next check shows that the increase replaces it.
    meter->PlayReleaseAnimation();
    // The 5 is far from the clip's 0.3 s on purpose of telling them apart: were it used as the
    // length, no end would be reported within this test.
    meter->PlayIncreaseAnimation(5);
    EXPECT_EQ(clips->CurrentClip(), ComboScoreUIView::INCREASE_CLIP);
    Seconds(0.2f);
    EXPECT_EQ(increaseEnds, 0);
    Seconds(0.2f);
    EXPECT_EQ(increaseEnds, 1) << "the clip's 0.3 s, not the duration passed";
    meter->PlayReleaseAnimation();
    EXPECT_EQ(clips->CurrentClip(), ComboScoreUIView::RELEASE_CLIP);
    // The release clip carries no end event, so running well past its 0.2 s must leave the count
    // at 1.
    Seconds(0.5f);
    EXPECT_EQ(increaseEnds, 1);
}

TEST_F(ComboPresentationTest, EachScoreFliesABeamAndABurstToTheMeterWhichCountsUpAndReleases) {
    // Three points per action towards 10 with no decay: two scores make 0.6, and even the third
    // one below makes only 9 of 10, so no rush gets in the way.
    Make({Interval(0, true, 10, 0, 8, 3)});
    combo->StartTracking(0);
    ASSERT_TRUE(meter->GetGameObject()->ActiveSelf());
    // A new image has a fill of 1, so the 0 shows that the start of tracking reset the ring.
    EXPECT_FLOAT_EQ(ring->FillAmount(), 0);

    combo->OnClientAssigned(kTable);
    // These two must stop the test on failure, as the lines after them index the first element.
    ASSERT_EQ(ShownUnderMeter<ComboParticle>().size(), 1u);
    ASSERT_EQ(ShownUnderMeter<ComboBurst>().size(), 1u);
    EXPECT_TRUE(ShownUnderMeter<ComboParticle>()[0]->Effect()->IsPlaying());
    EXPECT_TRUE(ShownUnderMeter<ComboBurst>()[0]->Effect()->IsPlaying());
    EXPECT_EQ(clips->CurrentClip(), ComboScoreUIView::INCREASE_CLIP);

    // A second score within the count-up plays its own beam, burst and clip.
    Seconds(0.1f);
    combo->OnClientAssigned(kTable);
    EXPECT_EQ(ShownUnderMeter<ComboParticle>().size(), 2u);
    EXPECT_EQ(ShownUnderMeter<ComboBurst>().size(), 2u);
    // This is 0.55 s after the first score. The second one's increase clip ran from 0.1 s to 0.4
    // s, so the release clip has taken over by now.
    Seconds(0.45f);
    EXPECT_NEAR(ring->FillAmount(), 0.6f, 1e-4f) << "the ring follows the model's count-up of 3 + 3 of 10";
    EXPECT_EQ(clips->CurrentClip(), ComboScoreUIView::RELEASE_CLIP)
        << "no rush: the increase ends in release";

    // Stopped effects go back to their pools and the next score takes them again.
    Seconds(kEffectSeconds);
    EXPECT_TRUE(ShownUnderMeter<ComboParticle>().empty());
    EXPECT_TRUE(ShownUnderMeter<ComboBurst>().empty());
    EXPECT_EQ(Pool(ComboParticlesFactory::STREAM_POOL_NAME)->IdleCount(), 2u);
    EXPECT_EQ(Pool(ComboParticlesFactory::BURST_POOL_NAME)->IdleCount(), 2u);
    combo->OnClientAssigned(kTable);
    EXPECT_EQ(ShownUnderMeter<ComboParticle>().size(), 1u);
    EXPECT_EQ(Pool(ComboParticlesFactory::STREAM_POOL_NAME)->IdleCount(), 1u) << "reused, none made";
    EXPECT_EQ(Pool(ComboParticlesFactory::BURST_POOL_NAME)->IdleCount(), 1u);
}

TEST_F(ComboPresentationTest, TheRushBoostsTheMeterAndFadesTheOverlayInWithAShakeAndOutAtItsEnd) {
    // Five points per action, so one client and one match make 10 of 10 and start a rush of 2 s.
    Make({Interval(0, true, 10, 0, 2, 5)});
    combo->StartTracking(0);
    EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf()) << "tracking starts with the overlay off";
    ExpectLook(false);

    // No fill can be -1, so the later check also fails if the rush is never announced.
    float fillAtRushStart = -1;
    combo->OnBoostStarted().Add([&] { fillAtRushStart = ring->FillAmount(); });
    combo->OnClientAssigned(kTable);
    combo->OnMatchAssigned(kTable);
    Seconds(0.5f);
    ASSERT_TRUE(combo->Boosting());
    ExpectLook(true);
    EXPECT_FLOAT_EQ(fillAtRushStart, 1.0f);
    EXPECT_EQ(clips->CurrentClip(), ComboScoreUIView::BOOST_CLIP);
    // Plays an increase by hand during the rush. Its end is still reported, but the controller
    // must not answer with the release clip as it does outside a rush. The two scores may have
    // raised the count already, hence the comparison with an earlier value.
    const int endsBefore = increaseEnds;
    meter->PlayIncreaseAnimation(ComboScoreUIController::INCREASE_DURATION);
    Seconds(0.35f);
    ASSERT_EQ(increaseEnds, endsBefore + 1);
    EXPECT_EQ(clips->CurrentClip(), ComboScoreUIView::INCREASE_CLIP) << "no release while the rush runs";
    EXPECT_TRUE(overlay->GetGameObject()->ActiveSelf());
    EXPECT_EQ(overlayClips->CurrentClip(), ComboScreenUIView::FADE_IN);
    EXPECT_EQ(shake->played, (std::vector<std::string>{"ComboBoostShake"}));

    // The rush was running by 0.5 s and lasts 2 s; this wait goes on to 3.35 s.
    Seconds(2.5f);
    ASSERT_FALSE(combo->Boosting());
    ExpectLook(false);
    EXPECT_EQ(overlayClips->CurrentClip(), ComboScreenUIView::FADE_OUT);
    EXPECT_TRUE(overlay->GetGameObject()->ActiveSelf()) << "the overlay stays on while it fades out";

    // The overlay is still active after the fade-out was started; it is the next start of tracking
    // that switches it off, and that adds no second shake.
    combo->StartTracking(0);
    EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf());
    EXPECT_EQ(shake->played.size(), 1u);
}

TEST_F(ComboPresentationTest, AStageWithTheComboOffHidesTheMeterAndNeverRushes) {
    // The two intervals differ only in stage and in the enabled flag, so the flag alone explains
    // why 10 points start nothing on stage 0.
    Make({Interval(0, false, 10, 0, 2, 5), Interval(1, true, 10, 0, 2, 5)});
    combo->StartTracking(0);
    EXPECT_FALSE(meter->GetGameObject()->ActiveSelf());
    combo->OnClientAssigned(kTable);
    combo->OnMatchAssigned(kTable);
    Seconds(1);
    EXPECT_FALSE(combo->Boosting());
    EXPECT_TRUE(shake->played.empty());

    // The same model moves to the enabled stage, and the hidden meter has to come back.
    combo->StartTracking(1);
    EXPECT_TRUE(meter->GetGameObject()->ActiveSelf());
}

TEST_F(ComboPresentationTest, WithoutTheDisplayNoPointReachesTheMeter) {
    Make({Interval(0, true, 10, 0, 2, 5)});
    // Disposing both controllers before tracking cuts the display off from the model. The same 10
    // points that start a rush in the tests above then start none.
    scoreController->Dispose();
    screenController->Dispose();
    int rushes = 0;
    combo->OnBoostStarted().Add([&] { ++rushes; });
    combo->StartTracking(0);
    EXPECT_TRUE(overlay->GetGameObject()->ActiveSelf()) << "a disposed overlay controller does nothing";
    combo->OnClientAssigned(kTable);
    combo->OnMatchAssigned(kTable);
    Seconds(1);
    EXPECT_EQ(rushes, 0);
    EXPECT_TRUE(ShownUnderMeter<ComboParticle>().empty());
    // With a live score controller the start of tracking would have set this to 0.
    EXPECT_FLOAT_EQ(ring->FillAmount(), 1.0f) << "the untouched ring of a new image";
}

TEST_F(ComboPresentationTest, AMeterDestroyedWithItsSceneIsLeftAloneAndPointsStillReachTheModel) {
    Make({Interval(0, true, 10, 0, 2, 3)});
    float shown = -1;
    combo->OnComboProgress().Add([&](float progress, bool) { shown = progress; });
    combo->StartTracking(0);
    // From here on the fixture's pointers into both views must not be used, so progress is read
    // from the model's own event: 3 of 10 points is 0.3.
    Engine::GameObject::DestroyImmediate(meter->GetGameObject());
    Engine::GameObject::DestroyImmediate(overlay->GetGameObject());
    combo->OnClientAssigned(kTable);
    Seconds(0.5f);
    EXPECT_NEAR(shown, 0.3f, 1e-4f);
    // Stopping and disposing must cope with views that are already gone; there is nothing to
    // compare, the calls only have to come through.
    combo->StopTracking();
    scoreController->Dispose();
    screenController->Dispose();
}

}  // namespace ComboPresentation
