/*
 * Checks how mixer parameters follow snapshots, timed transitions and overrides, and how groups
 * turn them into loudness and pitch. The fixture builds a new mixer for each test, resting in
 * Quiet, with Loud as the usual target. Tests start a transition, step the runtime by a chosen
 * delta and compare the value with the linear blend worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Time.h"
#include "engine/tests/EngineTestSupport.h"

using namespace Engine;

namespace {

class AudioMixerTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mixer = AudioMixer::Create("Mixer");
        mixer->AddParameter("Level", 0, false);
        mixer->AddParameter("EffectsVolume", 0, true);
        // Must be added before Loud: the mixer starts in its first snapshot, and the expected
        // blends count from Level -80.
        quiet = mixer->AddSnapshot("Quiet");
        quiet->SetValue("Level", -80);
        quiet->SetValue("EffectsVolume", -20);
        // Loud stores no EffectsVolume, so a transition to it heads for that parameter's default,
        // 0.
        loud = mixer->AddSnapshot("Loud");
        loud->SetValue("Level", 0);
    }
    static void Advance(double seconds) { Runtime::StepWithDelta(seconds); }

    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioMixerSnapshot> quiet;
    std::shared_ptr<AudioMixerSnapshot> loud;
};

TEST_F(AudioMixerTest, TheMixerStartsInItsFirstSnapshot) {
    EXPECT_EQ(mixer->TargetSnapshot(), quiet.get());
    EXPECT_FLOAT_EQ(mixer->ParameterValue("Level"), -80);
    EXPECT_EQ(mixer->GetFloat("EffectsVolume"), -20.0f);
}

TEST_F(AudioMixerTest, ATransitionBlendsLinearlyInScaledTimeAndEndsOnTheSnapshot) {
    loud->TransitionTo(1.0f);
    EXPECT_TRUE(mixer->IsTransitioning());
    // A quarter of the way: Level is -80 + 0.25 * 80 = -60, and EffectsVolume is -20 + 0.25 * 20 =
    // -15.
    Advance(0.25);
    EXPECT_NEAR(mixer->ParameterValue("Level"), -60, 1e-3);
    EXPECT_NEAR(*mixer->GetFloat("EffectsVolume"), -15, 1e-3) << "unstored values blend to their default";

    Time::SetTimeScale(0);
    Advance(5);
    EXPECT_NEAR(mixer->ParameterValue("Level"), -60, 1e-3) << "the pause holds the blend";

    Time::SetTimeScale(1);
    // 0.25 + 0.8 runs past the one second asked for, so this also shows that the blend stops at 0
    // without overshooting.
    Advance(0.8);
    EXPECT_FALSE(mixer->IsTransitioning());
    EXPECT_FLOAT_EQ(mixer->ParameterValue("Level"), 0);
    EXPECT_EQ(mixer->TargetSnapshot(), loud.get());
}

TEST_F(AudioMixerTest, ATransitionOfNoTimeSwitchesAtOnce) {
    loud->TransitionTo(0);
    EXPECT_FLOAT_EQ(mixer->ParameterValue("Level"), 0);
    EXPECT_FALSE(mixer->IsTransitioning());
}

TEST_F(AudioMixerTest, ANewTransitionStartsWhereTheRunningOneHasGot) {
    loud->TransitionTo(1.0f);
    Advance(0.5);  // Level is at -40
    quiet->TransitionTo(1.0f);
    Advance(0.5);
    // Halfway from -40 to -80. A blend that restarted from Loud's stored 0 would read -40 here.
    EXPECT_NEAR(mixer->ParameterValue("Level"), -60, 1e-3);
}

TEST_F(AudioMixerTest, AnUnscaledMixerBlendsWhileTheGameIsPaused) {
    mixer->SetUpdateMode(AudioMixer::UpdateMode::UnscaledTime);
    Time::SetTimeScale(0);
    loud->TransitionTo(1.0f);
    Advance(0.5);
    // Half of the 80 dB way; on scaled time the value would still be -80.
    EXPECT_NEAR(mixer->ParameterValue("Level"), -40, 1e-3);
}

TEST_F(AudioMixerTest, SettingAnExposedParameterOverridesTheSnapshotsUntilCleared) {
    EXPECT_TRUE(mixer->SetFloat("EffectsVolume", -80));
    loud->TransitionTo(0);
    // Loud alone would give 0 here, so -80 shows the override outlasting a change of snapshot.
    EXPECT_EQ(mixer->GetFloat("EffectsVolume"), -80.0f);
    EXPECT_TRUE(mixer->IsOverridden("EffectsVolume"));
    EXPECT_TRUE(mixer->ClearFloat("EffectsVolume"));
    EXPECT_EQ(mixer->GetFloat("EffectsVolume"), 0.0f) << "the snapshot's value returns";
    EXPECT_FALSE(mixer->IsOverridden("EffectsVolume"));
}

TEST_F(AudioMixerTest, OnlyExposedParametersCanBeReachedByName) {
    EXPECT_FALSE(mixer->SetFloat("Level", 5));
    EXPECT_FALSE(mixer->ClearFloat("Level"));
    EXPECT_FALSE(mixer->GetFloat("Level").has_value());
    EXPECT_FALSE(mixer->SetFloat("Unknown", 5));
    EXPECT_FALSE(mixer->GetFloat("Unknown").has_value());
    // ParameterValue also reads unexposed parameters, and shows that the refused SetFloat left the
    // value alone.
    EXPECT_FLOAT_EQ(mixer->ParameterValue("Level"), -80);
}

TEST_F(AudioMixerTest, ABussLoudnessAndPitchAddUpThroughItsParents) {
    mixer->AddParameter("Pitch", 1.1f, true);
    auto music = mixer->AddGroup("Music");
    music->AddVolumeParameter("EffectsVolume");
    auto stage = mixer->AddGroup("Stage", music.get());
    stage->AddVolumeParameter("Level");
    stage->AddPitchParameter("Pitch");
    loud->TransitionTo(0);
    mixer->SetFloat("EffectsVolume", -6);
    // Level is 0 in Loud and Music adds its overridden -6, so the sum is -6 dB, a gain of
    // 10^(-6/20), about 0.501.
    EXPECT_FLOAT_EQ(stage->VolumeDecibels(), -6);
    EXPECT_NEAR(stage->Gain(), 0.501f, 1e-3f);
    EXPECT_FLOAT_EQ(stage->Pitch(), 1.1f);
    EXPECT_EQ(stage->Parent(), music.get());
    EXPECT_EQ(music->Parent(), mixer->Master().get());
    EXPECT_EQ(mixer->FindGroup("Stage"), stage);
    EXPECT_EQ(stage->Mixer(), mixer);
    quiet->TransitionTo(0);
    // Level is back at -80 and the override on Music still holds, so the sum is -86 dB.
    EXPECT_FLOAT_EQ(stage->Gain(), 0) << "-80 dB and below is silence";
}

TEST_F(AudioMixerTest, ASnapshotOfAnotherMixerIsIgnored) {
    auto other = AudioMixer::Create("Other");
    auto foreign = other->AddSnapshot("Foreign");
    mixer->TransitionTo(*foreign, 0);
    EXPECT_EQ(mixer->TargetSnapshot(), quiet.get());
    EXPECT_EQ(mixer->FindSnapshot("Loud"), loud);
}

}  // namespace
