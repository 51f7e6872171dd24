/*
 * Tests the audio models on an engine that is stepped by hand. Tests build a model on the shared
 * fixture, drive it through its interface, step frames of known length and then read source
 * volumes, mixer parameters and the journal of started clips. Options come from FakeSettings,
 * either as a field set before the model exists or through a toggle that raises the event. Two
 * clocks are in play: fades and blends follow the stepped engine time, while the throttle of the
 * upgrade click follows FakeClock, which moves only when a test sets it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/audio/AudioModel.h"
#include "common/audio/AudioSourceExtension.h"
#include "common/audio/AudioSourceFactory.h"
#include "common/audio/AudioTemplates.h"
#include "common/audio/MusicModel.h"
#include "common/audio/PoolableAudioSource.h"
#include "common/audio/SoundEffectsModel.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioJournal.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tests/EngineTestSupport.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/routines/ICoroutineRunner.h"

namespace {

using Engine::AudioJournal;
using Engine::AudioJournalEntry;
using Engine::AudioSource;

// Settings with just the sound and music options working. Writing the fields directly imitates a
// stored option that a model finds at construction, while the toggles imitate the player changing
// it later.
class FakeSettings final : public IGameSettingsModel {
public:
    bool IsNotificationActive() const override { return true; }
    bool IsSoundActive() const override { return sound; }
    bool IsMusicActive() const override { return music; }
    bool IsHighPerformanceActive() const override { return false; }
    std::string ActiveLanguage() const override { return "en"; }
    bool PlatformAutoLogin() const override { return false; }
    bool IsExitStageInteractable() const override { return true; }
    void SetIsExitStageInteractable(bool) override {}
    Engine::Event<bool>& OnSoundChange() override { return soundChange; }
    Engine::Event<bool>& OnMusicChange() override { return musicChange; }
    Engine::Event<bool>& OnNotificationChange() override { return otherChange; }
    Engine::Event<bool>& OnHighPerformanceChange() override { return otherChange; }
    Engine::Event<bool>& OnPlatformAutoLoginChange() override { return otherChange; }
    Engine::Event<>& OnLanguageChange() override { return languageChange; }
    void ChangeLanguage(const std::string&) override {}
    void SendFeedback() override {}
    void ShowPrivacyPolicy() override {}
    void ShowTermsAndConditions() override {}
    void ToggleMusic(bool active) override {
        // The field is written before the event is raised, so a listener that asks IsMusicActive
        // during the event already gets the new value.
        music = active;
        musicChange.Invoke(active);
    }
    void ToggleNotification(bool) override {}
    void TogglePlatformAutoLogin(bool) override {}
    void ToggleHighPerformance(bool) override {}
    void ToggleSound(bool active) override {
        sound = active;
        soundChange.Invoke(active);
    }

    bool sound = true;
    bool music = true;
    // The notification, performance and auto-login accessors share otherChange, which nothing here
    // raises.
    Engine::Event<bool> soundChange, musicChange, otherChange;
    Engine::Event<> languageChange;
};

// A clock that stands still until a test writes `now`. Stepping engine frames does not move it, so
// throttle tests must advance it themselves.
class FakeClock final : public Quorvane::ITimeProvider {
public:
    float Time() const override { return now; }
    float DeltaTime() const override { return 0; }
    float TimeScale() const override { return 1; }
    void SetTimeScale(float) override {}
    float now = 1;
};

/// An engine with the authored audio templates, a fresh set of sources and a session routine host.
class AudioTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is shared by the whole process, so entries left by an earlier test would
        // otherwise show up in this one's assertions.
        AudioJournal::Clear();
        // Templates are registered before the audio data is loaded and the factory is made, since
        // the sources are built from them.
        AudioTemplates::Register();
        data = AudioTemplates::LoadAudioData();
        factory = std::make_unique<AudioSourceFactory>();
        runner = Engine::GameObject::Create("GameSession")->AddComponent<CoroutineRunnerBehaviour>();
    }
    void TearDown() override {
        // Models refer to the factory's sources, so they go first, then the factory, then the
        // engine. This runs in TearDown because a virtual call from the base destructor would no
        // longer reach the derived fixture's override.
        ReleaseModels();
        factory.reset();
        EngineTest::TearDown();
        AudioJournal::Clear();
    }
    virtual void ReleaseModels() {}

    /// Steps frames of exactly `delta` seconds until `seconds` have passed.
    static void Advance(double seconds, double delta = 0.125) {
        // The small tolerance keeps a rounding error in the summed time from adding a frame. A
        // time that is not a multiple of delta is rounded up: 0.3 s at 0.125 takes three frames,
        // 0.375 s.
        for (double t = 0; t < seconds - 1e-9; t += delta)
            Engine::Runtime::StepWithDelta(delta);
    }
    /// The clips started on the source, oldest first.
    static std::vector<std::string> PlayedOn(const AudioSource* source) {
        std::vector<std::string> clips;
        for (const auto& entry : AudioJournal::Entries()) {
            // Stop entries are left out, while one-shots and ordinary starts both count. Repeats
            // are kept, so a clip started twice is listed twice.
            if (entry.sourceId == source->InstanceId() && entry.kind != AudioJournalEntry::Kind::Stop)
                clips.push_back(entry.clip);
        }
        return clips;
    }
    // Reads through data->mixer, so it cannot be used in a test that has set the mixer to null.
    float Parameter(const std::string& name) const { return data->mixer->ParameterValue(name); }

    FakeSettings settings;
    std::shared_ptr<AudioData> data;
    std::unique_ptr<AudioSourceFactory> factory;
    CoroutineRunnerBehaviour* runner = nullptr;
};

// ---- Sources and templates ----

using AudioSourceFactoryTest = AudioTest;

TEST_F(AudioSourceFactoryTest, TheFourSourcesComeFromTheirTemplatesAndOutputToTheAssetsMixer) {
    EXPECT_EQ(factory->SagaMap()->GetGameObject()->Name(), "SagaMapAudioSource");
    EXPECT_EQ(factory->Stage()->GetGameObject()->Name(), "StageAudioSource");
    EXPECT_EQ(factory->SoundEffects()->GetGameObject()->Name(), "SoundEffectsAudioSource");
    EXPECT_EQ(factory->PositionalSoundEffects()->GetGameObject()->Name(),
              "PositionalSoundEffectsAudioSource");
    auto effectsMixer = factory->SoundEffects()->OutputAudioMixerGroup()->Mixer();
    // This compares the mixer objects themselves. The models write to the data's mixer, so their
    // changes reach the sources only if both sides hold the same one.
    EXPECT_EQ(effectsMixer, data->mixer);
    // A parameter that the mixer does not know gives an empty optional; these three are the names
    // that SoundEffectsModel works with.
    EXPECT_TRUE(effectsMixer->GetFloat(SoundEffectsModel::PITCH).has_value());
    EXPECT_TRUE(effectsMixer->GetFloat(SoundEffectsModel::AUDIO_EFFECTS_VOLUME).has_value());
    EXPECT_TRUE(effectsMixer->GetFloat(SoundEffectsModel::SAGA_MAP_VOLUME).has_value());
}

TEST_F(AudioSourceFactoryTest, TheSourcesSurviveASingleSceneLoad) {
    // The scene's builder is empty, so any source found after the load has been carried over from
    // before it.
    Engine::SceneManager::RegisterScene("Other", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Other");
    Step(2);
    EXPECT_NE(factory->SagaMap(), nullptr);
    EXPECT_NE(factory->Stage(), nullptr);
    EXPECT_NE(factory->SoundEffects(), nullptr);
    EXPECT_NE(factory->PositionalSoundEffects(), nullptr);
}

TEST_F(AudioSourceFactoryTest, TheSharedFactoryIsMadeAgainAfterTheEngineStartsOver) {
    AudioSource* first = AudioSourceFactory::Instance().SoundEffects();
    EXPECT_EQ(AudioSourceFactory::Instance().SoundEffects(), first);
    // The fixture's factory is released while its engine objects still exist, before Reset
    // discards the world. TearDown's later reset then acts on an empty pointer.
    factory.reset();
    Engine::Runtime::Reset();
    // The fixture's scene went with the old engine, so a new one is made before the shared factory
    // is asked for sources again.
    scene = Engine::SceneManager::CreateScene("Test");
    ASSERT_NE(AudioSourceFactory::Instance().SoundEffects(), nullptr);
    EXPECT_TRUE(AudioSourceFactory::Instance().SoundEffects()->IsActiveAndEnabled());
}

TEST_F(AudioSourceFactoryTest, PlayAndWaitEndsInTheFirstFrameTheSourceIsSilent) {
    AudioSource* effects = factory->SoundEffects();
    bool ended = false;
    // The lambda captures nothing and takes everything as parameters, because a coroutine copies
    // its parameters into its own frame, whereas captures would stay in the closure object.
    auto watch = [](AudioSource* source, std::shared_ptr<Engine::AudioClip> clip,
                    bool* done) -> Engine::Routine {
        co_yield AudioSourceExtension::PlayAndWait(source, std::move(clip));
        *done = true;
    };
    runner->StartCoroutine(watch(effects, Engine::AudioClip::Create("Jingle", 0.3f), &ended));
    // No frame has been stepped yet, so the clip has to start within StartCoroutine itself.
    EXPECT_EQ(PlayedOn(effects), std::vector<std::string>{"Jingle"});
    // Two frames make 0.25 s, short of the 0.3 s clip. The third reaches 0.375 s, and the waiting
    // routine must end in that same frame.
    Advance(0.25);
    EXPECT_FALSE(ended);
    Advance(0.125);
    EXPECT_TRUE(ended);
}

// ---- Music ----

class MusicModelTest : public AudioTest {
protected:
    void ReleaseModels() override { music.reset(); }
    // Builds the model on demand rather than in SetUp, so a test can first change the settings or
    // the audio data that the constructor sees.
    MusicModel& Make() {
        music = std::make_unique<MusicModel>(settings, *data, *factory, runner);
        return *music;
    }
    AudioSource* Stage() const { return factory->Stage(); }
    AudioSource* SagaMap() const { return factory->SagaMap(); }

    std::unique_ptr<MusicModel> music;
};

TEST_F(MusicModelTest, TheMusicOptionSwitchesBothMusicSourcesFromTheStart) {
    // Set without an event, so the disabled sources below can only come from the model reading the
    // option when it is built.
    settings.music = false;
    Make();
    EXPECT_FALSE(Stage()->Enabled());
    EXPECT_FALSE(SagaMap()->Enabled());
    settings.ToggleMusic(true);
    EXPECT_TRUE(Stage()->Enabled());
    EXPECT_TRUE(SagaMap()->Enabled());
    settings.ToggleMusic(false);
    EXPECT_FALSE(Stage()->Enabled());
}

TEST_F(MusicModelTest, NothingHappensOnTheSagaMapBeforeAMapIsSet) {
    // No UpdateActiveMap call has been made, so there is no map whose music could be chosen, and
    // the request is dropped without an error.
    Make().TransitionToSagaMap(1);
    EXPECT_TRUE(AudioJournal::Entries().empty());
    EXPECT_EQ(music->LastVisualId(), MapVisualId::Null);
}

TEST_F(MusicModelTest, TheActiveMapsSagaMusicStartsAndTheMixBlendsToItInOneSecondOfGameTime) {
    Make();
    // Takes the stage mix at once, which puts the saga map level at -80. The blend that follows
    // then has a known starting point.
    data->stageSnapshot->TransitionTo(0);
    music->UpdateActiveMap(MapVisualId::RestaurantCity);
    EXPECT_EQ(PlayedOn(SagaMap()), std::vector<std::string>{"SagaMapMusic_RestaurantCity"});
    EXPECT_EQ(data->mixer->TargetSnapshot(), data->sagaMapSnapshot.get());

    Advance(0.5);
    // Half of the one-second blend from -80 to 0 gives -40, which shows that the blend is linear
    // in the level.
    EXPECT_NEAR(Parameter("SagaMapMusicLevel"), -40, 1e-3);
    Engine::Time::SetTimeScale(0);
    // The frames still run here, but with a time scale of 0 they add no game time. The remaining
    // half second is therefore still to come afterwards.
    Advance(1);
    EXPECT_NEAR(Parameter("SagaMapMusicLevel"), -40, 1e-3) << "a paused game holds the blend";
    Engine::Time::SetTimeScale(1);
    Advance(0.5);
    EXPECT_FLOAT_EQ(Parameter("SagaMapMusicLevel"), 0);
    EXPECT_FLOAT_EQ(Parameter("StageMusicLevel"), -80);
}

TEST_F(MusicModelTest, AStageStartsTheRestaurantMusicOfTheMapAndBlendsToTheStageMix) {
    Make().UpdateActiveMap(MapVisualId::RestaurantIce);
    music->TransitionToStage(1);
    EXPECT_EQ(PlayedOn(Stage()), std::vector<std::string>{"RestaurantMusic_RestaurantIce"});
    EXPECT_TRUE(Stage()->IsPlayingClip());
    Advance(1);
    EXPECT_FLOAT_EQ(Parameter("StageMusicLevel"), 0);
    EXPECT_FLOAT_EQ(Parameter("SagaMapMusicLevel"), -80);
    // At a level of -80 the output counts as fully silent, so the saga map source can be inaudible
    // through the mix alone.
    EXPECT_FLOAT_EQ(SagaMap()->AudibleVolume(), 0);
    EXPECT_FLOAT_EQ(Stage()->AudibleVolume(), 1);
}

// One row of the lookup test: the map to activate and the name of the clip expected on the stage
// source.
struct LookupCase {
    const char* name;
    MapVisualId id;
    const char* expected;
};

class MusicLookupTest : public MusicModelTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(MusicLookupTest, AMapOutsideTheListOrOnAnEmptySlotGetsTheFirstSong) {
    // Three slots with a hole in the middle: index 0 is the fallback, index 1 is empty and index 2
    // is filled. The cases below hit the filled slot, the hole, a place past the end, and no map
    // at all.
    data->restaurantMusics = {Engine::AudioClip::Create("First", 60), nullptr,
                              Engine::AudioClip::Create("Third", 60)};
    Make().UpdateActiveMap(GetParam().id);
    music->TransitionToStage(0);
    EXPECT_EQ(PlayedOn(Stage()), std::vector<std::string>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Slots, MusicLookupTest,
                         ::testing::Values(LookupCase{"InRange", MapVisualId::RestaurantCity, "Third"},
                                           LookupCase{"EmptySlot", MapVisualId::RestaurantCabin, "First"},
                                           LookupCase{"BeyondTheList", MapVisualId::RestaurantRockabilly,
                                                      "First"},
                                           LookupCase{"NoMapYet", MapVisualId::Null, "First"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One row of the fade test. The transition is a callable, so four different operations can share
// the same timing checks.
struct FadeCase {
    const char* name;
    std::function<void(IMusicModel&, float)> transition;
    const char* song;
};

class MusicFadeTest : public MusicModelTest, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(MusicFadeTest, TheStageSourceFadesOutThenInWithTheNewSongInScaledTime) {
    // A transition of 1 s splits into 0.5 s of fading out and 0.5 s of fading in, so each 0.125 s
    // frame moves the volume by 0.25. The steps below follow that: 0.75, 0.5, 0.25, then the swap,
    // and back up to 1.
    Make().UpdateActiveMap(MapVisualId::RestaurantCamp);
    music->TransitionToStage(1);
    Advance(0.5);
    // Forgets the start of the stage song, so the later checks see only what the transition plays.
    // This matters most for BackToStage, which expects the same song again.
    AudioJournal::Clear();

    GetParam().transition(*music, 1);
    EXPECT_EQ(data->mixer->TargetSnapshot(), data->stageSnapshot.get());
    EXPECT_FALSE(data->mixer->IsTransitioning()) << "the stage mix is taken at once";
    EXPECT_NEAR(Stage()->Volume(), 0.75f, 1e-4f) << "the frame of the call counts";

    Advance(0.125);
    EXPECT_NEAR(Stage()->Volume(), 0.5f, 1e-4f);
    Engine::Time::SetTimeScale(0);
    // Sixteen frames pass at a time scale of 0, far more than the whole fade would need, and the
    // volume must not move.
    Advance(2);
    EXPECT_NEAR(Stage()->Volume(), 0.5f, 1e-4f) << "the fade stands still while the game is paused";
    Engine::Time::SetTimeScale(1);
    Advance(0.125);
    // The volume is now at 0.25, one frame short of silence, so the new song must not have started
    // yet.
    EXPECT_TRUE(PlayedOn(Stage()).empty());
    Advance(0.125);
    EXPECT_EQ(PlayedOn(Stage()), std::vector<std::string>{GetParam().song});
    EXPECT_EQ(MusicModel::LastFadeClip()->Name(), GetParam().song);
    // The frame that reaches silence also swaps the clip and takes the first step of the fade-in,
    // so the volume is already 0.25 and not 0.
    EXPECT_NEAR(Stage()->Volume(), 0.25f, 1e-4f);
    Advance(0.25);
    EXPECT_NEAR(Stage()->Volume(), 0.75f, 1e-4f);
    Advance(0.125);
    EXPECT_FLOAT_EQ(Stage()->Volume(), 1);
    EXPECT_EQ(Stage()->Clip()->Name(), GetParam().song);
    EXPECT_TRUE(Stage()->IsPlayingClip());
}

INSTANTIATE_TEST_SUITE_P(
    Songs, MusicFadeTest,
    ::testing::Values(FadeCase{"Victory", [](IMusicModel& m, float t) { m.TransitionToVictory(t); },
                               "Victory"},
                      FadeCase{"Defeat", [](IMusicModel& m, float t) { m.TransitionToDefeat(t); }, "Defeat"},
                      FadeCase{"Combo", [](IMusicModel& m, float t) { m.TransitionToCombo(t); }, "RushMusic"},
                      FadeCase{"BackToStage", [](IMusicModel& m, float t) { m.TransitionBackToStage(t); },
                               "RestaurantMusic_RestaurantCamp"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MusicModelTest, ADecayingRushReplacesTheRunningFadeFromTheCurrentVolume) {
    Make().UpdateActiveMap(MapVisualId::RestaurantCamp);
    music->TransitionToStage(0);
    music->TransitionToCombo(1);
    Advance(0.25);
    // Two frames of a one-second fade lower the volume from 1 to 0.5. The call itself took nothing
    // off here, as no frame had been stepped in this test before it.
    ASSERT_NEAR(Stage()->Volume(), 0.5f, 1e-4f);

    AudioJournal::Clear();
    // Half of the new 0.5 s is the fade-out, and it starts from the current 0.5. The call's 0.125
    // s is half of that 0.25 s, which leaves 0.25.
    music->TransitionBackToStage(0.5f);
    EXPECT_NEAR(Stage()->Volume(), 0.25f, 1e-4f)
        << "from 0.5 towards 0 over 0.25 s, the call's frame counted";
    Advance(1);
    EXPECT_EQ(PlayedOn(Stage()), std::vector<std::string>{"RestaurantMusic_RestaurantCamp"})
        << "the rush song never started";
    EXPECT_FLOAT_EQ(Stage()->Volume(), 1);
}

TEST_F(MusicModelTest, FinishingTheStageSnapshotLeavesTheVictorySongAtFullVolume) {
    Make().UpdateActiveMap(MapVisualId::RestaurantCamp);
    music->TransitionToStage(0);
    music->TransitionToVictory(1);
    Advance(0.25);
    // The fade is still on its way out at this point, so finishing has to do the remaining work at
    // once: swap in the pending song and restore the full volume.
    music->FinishTransitionToStageSnapshot();
    EXPECT_FLOAT_EQ(Stage()->Volume(), 1);
    EXPECT_EQ(Stage()->Clip()->Name(), "Victory");
    Advance(1);
    EXPECT_FLOAT_EQ(Stage()->Volume(), 1) << "the fade no longer runs";
}

TEST_F(MusicModelTest, AFadeOfNoTimeSwapsTheSongAtOnce) {
    Make().UpdateActiveMap(MapVisualId::RestaurantCamp);
    // Both halves of the fade last zero seconds, so the swap and the return to full volume happen
    // within the call, before any frame is stepped.
    music->TransitionToDefeat(0);
    EXPECT_EQ(Stage()->Clip()->Name(), "Defeat");
    EXPECT_FLOAT_EQ(Stage()->Volume(), 1);
}

TEST_F(MusicModelTest, DisposingStopsTheMusicAndForgetsTheOption) {
    Make().UpdateActiveMap(MapVisualId::RestaurantCamp);
    music->TransitionToVictory(1);
    music->Dispose();
    EXPECT_FALSE(Stage()->Enabled());
    EXPECT_FALSE(SagaMap()->IsPlaying());
    // The model must have dropped its listener on disposal; otherwise this toggle would enable the
    // stage source again.
    settings.ToggleMusic(true);
    EXPECT_FALSE(Stage()->Enabled());
    // Takes whatever volume the disposed fade left behind, since the check is only that it no
    // longer changes.
    const float volume = Stage()->Volume();
    Advance(1);
    EXPECT_FLOAT_EQ(Stage()->Volume(), volume) << "the fade ended with the model";
}

// ---- Sound effects ----

class SoundEffectsModelTest : public AudioTest {
protected:
    void ReleaseModels() override { sfx.reset(); }
    SoundEffectsModel& Make() {
        sfx = std::make_unique<SoundEffectsModel>(settings, *data, *factory, runner, clock);
        return *sfx;
    }
    AudioSource* Effects() const { return factory->SoundEffects(); }

    FakeClock clock;
    std::unique_ptr<SoundEffectsModel> sfx;
};

// One row of the effect tests: how to trigger the effect, and which field of the audio data holds
// its clip. The clip is looked up at run time, because the data is loaded in SetUp, after the rows
// are made.
struct EffectCase {
    const char* name;
    std::function<bool(ISoundEffectsModel&)> play;
    std::function<const AudioData::Clip&(const AudioData&)> clip;
};

class SoundEffectOperationTest : public SoundEffectsModelTest,
                                 public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SoundEffectOperationTest, PlaysItsClipOnceOnTheEffectsSourceAtFullVolume) {
    EXPECT_TRUE(GetParam().play(Make()));
    // Exactly one entry in the whole journal also rules out a second sound on some other source.
    ASSERT_EQ(AudioJournal::Entries().size(), 1u);
    const auto& entry = AudioJournal::Entries().front();
    EXPECT_EQ(entry.kind, AudioJournalEntry::Kind::PlayOneShot);
    EXPECT_EQ(entry.sourceId, Effects()->InstanceId());
    EXPECT_EQ(entry.clip, GetParam().clip(*data)->Name());
    EXPECT_FLOAT_EQ(entry.volume, 1);
}

TEST_P(SoundEffectOperationTest, StaysSilentButAnswersTrueWhileSoundIsOff) {
    settings.sound = false;
    EXPECT_TRUE(GetParam().play(Make()));
    // Switching on and off again takes the second play through the change event, whereas the first
    // one relied on the value read at construction.
    settings.ToggleSound(true);
    settings.ToggleSound(false);
    // One second clears the throttle of PlayUpgradeButtonClick, which counts silent clicks too.
    // Without it, that row would answer false.
    clock.now += 1;
    EXPECT_TRUE(GetParam().play(*sfx));
    EXPECT_TRUE(AudioJournal::Entries().empty());
}

TEST_P(SoundEffectOperationTest, StaysSilentWhileTheModelIsInactive) {
    Make().SetActive(false);
    EXPECT_FALSE(sfx->IsActive());
    // The answer is ignored on purpose: this test fixes only the silence of an inactive model, not
    // its return value.
    GetParam().play(*sfx);
    EXPECT_TRUE(PlayedOn(Effects()).empty());
}

// Turns two member pointers into a table row. The parameter type names an operation without
// arguments, which selects the right overload for names such as PlayButtonClick that also take a
// source.
EffectCase Effect(const char* name, bool (ISoundEffectsModel::*operation)(),
                  AudioData::Clip AudioData::*clip) {
    return EffectCase{name, [operation](ISoundEffectsModel& m) { return (m.*operation)(); },
                      [clip](const AudioData& d) -> const AudioData::Clip& { return d.*clip; }};
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SoundEffectOperationTest,
    ::testing::Values(
        Effect("PlayButtonClick", &ISoundEffectsModel::PlayButtonClick, &AudioData::upgradeClick),
        Effect("PlayCurrencyParticle", &ISoundEffectsModel::PlayCurrencyParticle,
               &AudioData::currencyParticle),
        Effect("PlayEarnSoftCurrency", &ISoundEffectsModel::PlayEarnSoftCurrency,
               &AudioData::earnSoftCurrency),
        Effect("PlayItemEarned", &ISoundEffectsModel::PlayItemEarned, &AudioData::itemEarned),
        Effect("PlayOrderAvailable", &ISoundEffectsModel::PlayOrderAvailable, &AudioData::orderAvailable),
        Effect("PlayShortButtonClick", &ISoundEffectsModel::PlayShortButtonClick,
               &AudioData::shortButtonClick),
        Effect("PlayUpgradeButtonClick", &ISoundEffectsModel::PlayUpgradeButtonClick,
               &AudioData::upgradeClick),
        Effect("PlayWoosh", &ISoundEffectsModel::PlayWoosh, &AudioData::woosh),
        Effect("PlayOrderTicketCollected", &ISoundEffectsModel::PlayOrderTicketCollected,
               &AudioData::orderTicketCollected),
        Effect("PlayOrderReady", &ISoundEffectsModel::PlayOrderReady, &AudioData::orderReady),
        Effect("PlayEating", &ISoundEffectsModel::PlayEating, &AudioData::eating),
        Effect("PlayPayment", &ISoundEffectsModel::PlayPayment, &AudioData::payment),
        Effect("PlayAngry", &ISoundEffectsModel::PlayAngry, &AudioData::angry),
        Effect("PlayFoodExpire", &ISoundEffectsModel::PlayFoodExpire, &AudioData::foodExpire),
        Effect("PlayNeutralAssign", &ISoundEffectsModel::PlayNeutralAssign, &AudioData::neutralTableAssign),
        Effect("PlayMatchAssign", &ISoundEffectsModel::PlayMatchAssign, &AudioData::matchTableAssign),
        Effect("PlayGetMoney", &ISoundEffectsModel::PlayGetMoney, &AudioData::getMoney),
        Effect("PlayServeDish", &ISoundEffectsModel::PlayServeDish, &AudioData::serveDish),
        Effect("PlayStageStarEarned", &ISoundEffectsModel::PlayStageStarEarned, &AudioData::stageStarEarned),
        Effect("PlayRestaurantStarEarned", &ISoundEffectsModel::PlayRestaurantStarEarned,
               &AudioData::restaurantStarEarned),
        Effect("PlayStarParticleCollected", &ISoundEffectsModel::PlayStarParticleCollected,
               &AudioData::starParticleCollected),
        Effect("PlayServeFinalDish", &ISoundEffectsModel::PlayServeFinalDish, &AudioData::serveFinalDish),
        Effect("PlayStageObjectiveStart", &ISoundEffectsModel::PlayStageObjectiveStart,
               &AudioData::stageObjectiveStart),
        Effect("PlayConstraintTimeAlert", &ISoundEffectsModel::PlayConstraintTimeAlert,
               &AudioData::constraintTimeAlert),
        Effect("PlayBoostStarted", &ISoundEffectsModel::PlayBoostStarted, &AudioData::rushMode),
        Effect("PlayUpgradeBought", &ISoundEffectsModel::PlayUpgradeBought, &AudioData::upgradeBought),
        Effect("PlayClientSelect", &ISoundEffectsModel::PlayClientSelect, &AudioData::clientSelect),
        Effect("PlaySetPenguinAction", &ISoundEffectsModel::PlaySetPenguinAction,
               &AudioData::setPenguinAction),
        Effect("PlayGrabPlate", &ISoundEffectsModel::PlayGrabPlate, &AudioData::grabPlate),
        Effect("PlayNewStagePoof", &ISoundEffectsModel::PlayNewStagePoof, &AudioData::newStagePoof),
        Effect("PlayPopup", &ISoundEffectsModel::PlayPopup, &AudioData::popup)),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundEffectsModelTest, TheSourceOverloadsPlayOnTheGivenSource) {
    auto* own = Engine::GameObject::Create("Button")->AddComponent<AudioSource>();
    EXPECT_TRUE(Make().PlayButtonClick(own));
    EXPECT_TRUE(sfx->PlayEarnSoftCurrency(own));
    // A null source is accepted and still answers true. The checks below show that it does not
    // fall back to the effects source.
    EXPECT_TRUE(sfx->PlayButtonClick(nullptr));
    EXPECT_EQ(PlayedOn(own), (std::vector<std::string>{"UpgradeClick", "EarnSoftCurrency"}));
    EXPECT_TRUE(PlayedOn(Effects()).empty());
}

TEST_F(SoundEffectsModelTest, AMissingClipIsASilentNoOpThatStillAnswersTrue) {
    // Replaces the loaded clip before the model is built, as if the audio data had no clip in that
    // slot.
    data->orderReady = nullptr;
    EXPECT_TRUE(Make().PlayOrderReady());
    EXPECT_TRUE(AudioJournal::Entries().empty());
}

TEST_F(SoundEffectsModelTest, UpgradeClicksAreThrottledToOneIn80Milliseconds) {
    Make();
    clock.now = 2.0f;
    EXPECT_TRUE(sfx->PlayUpgradeButtonClick());
    clock.now = 2.05f;
    EXPECT_FALSE(sfx->PlayUpgradeButtonClick());
    // This is 90 ms after the accepted click but only 40 ms after the refused one. It passes, so a
    // refused click must not restart the 80 ms window.
    clock.now = 2.09f;
    EXPECT_TRUE(sfx->PlayUpgradeButtonClick());
    EXPECT_EQ(PlayedOn(Effects()), (std::vector<std::string>{"UpgradeClick", "UpgradeClick"}));
}

TEST_F(SoundEffectsModelTest, EachUpgradeClickVariesThePitchOfTheEffectsMixer) {
    Make();
    std::set<float> pitches;
    for (int i = 0; i < 5; ++i) {
        // Moves past the throttle, since a refused click would not draw a new pitch.
        clock.now += 1;
        sfx->PlayUpgradeButtonClick();
        const float pitch = *data->mixer->GetFloat(SoundEffectsModel::PITCH);
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
        pitches.insert(pitch);
    }
    // The pitch is random, so no exact values are expected, only that five clicks do not all share
    // one.
    EXPECT_GT(pitches.size(), 1u);
}

TEST_F(SoundEffectsModelTest, WithSoundOffTheUpgradeClickLeavesThePitchAlone) {
    settings.sound = false;
    Make();
    EXPECT_TRUE(sfx->PlayUpgradeButtonClick());
    // Not overridden means that the mixer still has its own pitch, which is stricter than
    // comparing the value.
    EXPECT_FALSE(data->mixer->IsOverridden(SoundEffectsModel::PITCH));
    clock.now += 0.01f;
    EXPECT_FALSE(sfx->PlayUpgradeButtonClick()) << "the throttle still counts the silent click";
}

TEST_F(SoundEffectsModelTest, TheSoundOptionSetsTheEffectsLevelOfTheMixer) {
    Make();
    EXPECT_FLOAT_EQ(*data->mixer->GetFloat(SoundEffectsModel::AUDIO_EFFECTS_VOLUME), 0);
    settings.ToggleSound(false);
    // Sound off is a level of -80 on the effects parameter, and sound on puts it back to 0.
    EXPECT_FLOAT_EQ(*data->mixer->GetFloat(SoundEffectsModel::AUDIO_EFFECTS_VOLUME), -80);
    settings.ToggleSound(true);
    EXPECT_FLOAT_EQ(*data->mixer->GetFloat(SoundEffectsModel::AUDIO_EFFECTS_VOLUME), 0);
}

TEST_F(SoundEffectsModelTest, AStoredSoundOffSilencesTheEffectsBusFromTheStart) {
    settings.sound = false;
    Make();
    EXPECT_FLOAT_EQ(*data->mixer->GetFloat(SoundEffectsModel::AUDIO_EFFECTS_VOLUME), -80);
    // The parameter alone would not prove silence, so the gain of the group that the effects
    // source plays into is checked as well.
    EXPECT_FLOAT_EQ(Effects()->OutputAudioMixerGroup()->Gain(), 0);
}

TEST_F(SoundEffectsModelTest, WithoutAMixerTheSoundOptionChangesNothing) {
    // The mixer is removed before construction, so the constructor, the option's listener and both
    // saga map fades all have to cope with null.
    data->mixer = nullptr;
    Make();
    settings.ToggleSound(false);
    EXPECT_TRUE(sfx->PlayGetMoney());
    // Nothing is asserted after these two calls; they only have to return without touching the
    // missing mixer.
    sfx->FadeOutSagaMap();
    sfx->FadeInSagaMap();
}

TEST_F(SoundEffectsModelTest, TheSagaMapMusicIsMutedAndGivenBackItsOwnLevel) {
    Make().FadeOutSagaMap();
    EXPECT_FLOAT_EQ(*data->mixer->GetFloat(SoundEffectsModel::SAGA_MAP_VOLUME), -80);
    sfx->FadeInSagaMap();
    // Fading in removes the override instead of writing 0, so the level follows the mixer's own
    // mix again. The value of 0 below is that mix's level.
    EXPECT_FALSE(data->mixer->IsOverridden(SoundEffectsModel::SAGA_MAP_VOLUME));
    EXPECT_FLOAT_EQ(*data->mixer->GetFloat(SoundEffectsModel::SAGA_MAP_VOLUME), 0);
}

TEST_F(SoundEffectsModelTest, TheRestaurantUnlockJingleMutesTheSagaMapMusicUntilItEnds) {
    Make().FadeAndPlayRestaurantUnlocked();
    EXPECT_EQ(PlayedOn(Effects()), std::vector<std::string>{"RestaurantUnlocked"});
    EXPECT_TRUE(data->mixer->IsOverridden(SoundEffectsModel::SAGA_MAP_VOLUME));
    // The jingle has to end between 2.875 s and 3.125 s. A clip of another length in the audio
    // data would need these two steps adjusted.
    Advance(2.875);
    EXPECT_TRUE(data->mixer->IsOverridden(SoundEffectsModel::SAGA_MAP_VOLUME));
    Advance(0.25);
    EXPECT_FALSE(data->mixer->IsOverridden(SoundEffectsModel::SAGA_MAP_VOLUME));
}

TEST_F(SoundEffectsModelTest, TheRestaurantUnlockJingleStaysSilentWhileSoundIsOff) {
    settings.sound = false;
    Make().FadeAndPlayRestaurantUnlocked();
    // No frame is stepped in this test, so the saga map level must already be free when the call
    // returns.
    EXPECT_TRUE(AudioJournal::Entries().empty());
    EXPECT_FALSE(data->mixer->IsOverridden(SoundEffectsModel::SAGA_MAP_VOLUME))
        << "the music comes back at once";
}

TEST_F(SoundEffectsModelTest, ADestroyedModelNeitherHearsTheOptionNorFinishesTheJingle) {
    Make().FadeAndPlayRestaurantUnlocked();
    // The model goes while its jingle routine is still waiting on the runner, which lives on in
    // the fixture.
    sfx.reset();
    settings.ToggleSound(false);
    // Four seconds run past the jingle's end, so a routine that was still alive would resume here
    // and reach the destroyed model.
    Advance(4);
    EXPECT_FLOAT_EQ(*data->mixer->GetFloat(SoundEffectsModel::AUDIO_EFFECTS_VOLUME), 0);
}

// ---- Cooking loops and their pool ----

using CookingLoopTest = SoundEffectsModelTest;

TEST_F(CookingLoopTest, ACookingLoopPlaysARandomCookingClipOnAPooledSourceUntilStopped) {
    IAudioLoop* loop = Make().PlayCooking();
    // The interface only offers Stop, so the test casts to the pooled type to get at the
    // underlying source.
    auto* pooled = dynamic_cast<PoolableAudioSource*>(loop);
    ASSERT_NE(pooled, nullptr);
    AudioSource* source = pooled->Source();
    ASSERT_TRUE(source->IsPlayingClip());
    EXPECT_TRUE(source->Loop());
    EXPECT_FLOAT_EQ(source->Volume(), 1);
    EXPECT_NE(std::find(data->cooking.begin(), data->cooking.end(), source->Clip()), data->cooking.end());
    // Ten seconds without a Stop show that the loop does not end by itself; the caller has to keep
    // the pointer and stop it.
    Advance(10);
    EXPECT_TRUE(source->IsPlaying());

    loop->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // Stopping also clears the clip and deactivates the object. The source itself is not
    // destroyed, which is why it can still be read here.
    EXPECT_EQ(source->Clip(), nullptr);
    EXPECT_FALSE(source->Enabled());
    EXPECT_FALSE(source->GetGameObject()->ActiveSelf());
    loop->Stop();  // a second stop changes nothing
}

TEST_F(CookingLoopTest, ThePoolReusesStoppedSources) {
    Make();
    std::vector<IAudioLoop*> loops;
    for (int i = 0; i < 3; ++i)
        loops.push_back(sfx->PlayCooking());
    EXPECT_EQ(std::set<IAudioLoop*>(loops.begin(), loops.end()).size(), 3u)
        << "simultaneous dishes get one each";
    for (auto* loop : loops)
        loop->Stop();

    // Counted after the stops, so the three idle sources are included and any newly created object
    // would raise the number.
    const std::size_t objects = Engine::World::Get().ObjectCount();
    std::set<IAudioLoop*> again;
    for (int i = 0; i < 3; ++i)
        again.insert(sfx->PlayCooking());
    // Compared as sets because the pool may hand the sources out in any order.
    EXPECT_EQ(again, std::set<IAudioLoop*>(loops.begin(), loops.end()));
    EXPECT_EQ(Engine::World::Get().ObjectCount(), objects);
    // Reused sources were disabled when they were stopped, so this confirms that taking them from
    // the pool makes them play again.
    for (auto* loop : again)
        EXPECT_TRUE(dynamic_cast<PoolableAudioSource*>(loop)->Source()->IsPlaying());
}

TEST_F(CookingLoopTest, WithSoundOffTheLoopIsASilentPooledSourceThatMustStillBeStopped) {
    settings.sound = false;
    IAudioLoop* loop = Make().PlayCooking();
    AudioSource* source = dynamic_cast<PoolableAudioSource*>(loop)->Source();
    // The object is active although nothing plays, so a silent loop occupies a pooled source just
    // as an audible one does.
    EXPECT_TRUE(source->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(AudioJournal::Entries().empty());
    loop->Stop();
    // The one idle entry proves that Stop returned the silent source; a caller that skipped Stop
    // because sound was off would keep it out of the pool.
    EXPECT_EQ(ObjectPoolManager::Instance()->GetPool("PoolableAudioSource")->IdleCount(), 1u);
}

// ---- The session's audio ----

TEST_F(AudioTest, TheAudioModelsDisposeStopsTheMusicAndLeavesTheEffectsPlaying) {
    // The model is a local, so it is destroyed before TearDown releases the factory it refers to,
    // and this fixture needs no ReleaseModels override.
    AudioModel audio(settings, *data, *factory, runner);
    audio.Music().UpdateActiveMap(MapVisualId::RestaurantCamp);
    EXPECT_TRUE(factory->SagaMap()->IsPlaying());
    audio.Dispose();
    EXPECT_FALSE(factory->SagaMap()->IsPlaying());
    EXPECT_FALSE(factory->Stage()->Enabled());
    // Effects are still available after Dispose, so a sound can be played once the session's music
    // has ended.
    EXPECT_TRUE(audio.SFX().PlayPopup());
    EXPECT_EQ(PlayedOn(factory->SoundEffects()), std::vector<std::string>{"Popup"});
}

}  // namespace
