/*
 * Drives one AudioSource on an object named "Speaker" and checks it from three sides: the state
 * the source reports, the entries in the static AudioJournal, and the calls that reach an
 * installed output. Tests move time by stepping the runtime with a chosen delta, so clip lengths
 * are checked without waiting. Journal and output are global state, so the fixture clears the
 * journal before and after each test and takes the output away at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

using namespace Engine;
using Kind = AudioJournalEntry::Kind;

namespace {

class RecordingOutput final : public IAudioOutput {
public:
    void Started(const AudioSource&, const AudioClip& clip, float volume, bool oneShot) override {
        // std::to_string writes six decimals, so a volume of 0.25f is noted as "0.250000"; the
        // expected strings rely on that.
        events.push_back((oneShot ? "oneshot:" : "play:") + clip.Name() + "@" + std::to_string(volume));
    }
    void Stopped(const AudioSource&) override { events.push_back("stop"); }
    std::vector<std::string> events;
};

class AudioSourceTest : public EngineTesting::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The journal is static: entries left by an earlier test would break the checks on its
        // size and emptiness.
        AudioJournal::Clear();
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        // With this off, sounds start only from the calls a test makes. The one test about
        // play-on-awake turns it on again.
        source->SetPlayOnAwake(false);
    }
    void TearDown() override {
        // The output is set statically, so one installed by a test would otherwise carry over into
        // the next.
        AudioOutput::Set(nullptr);
        AudioJournal::Clear();
        EngineTest::TearDown();
    }
    static void Advance(double seconds) { Runtime::StepWithDelta(seconds); }

    AudioSource* source = nullptr;
    std::shared_ptr<AudioClip> beep = AudioClip::Create("Beep", 0.5f);
    std::shared_ptr<AudioClip> song = AudioClip::Create("Song", 2.0f);
};

TEST_F(AudioSourceTest, AOneShotSoundsForItsClipsLengthAndThenFallsSilent) {
    source->PlayOneShot(beep, 0.5f);
    EXPECT_TRUE(source->IsPlaying());
    Advance(0.4);
    EXPECT_TRUE(source->IsPlaying());
    // 0.4 s and 0.2 s make 0.6 s, past the beep's 0.5 s.
    Advance(0.2);
    EXPECT_FALSE(source->IsPlaying());

    ASSERT_EQ(AudioJournal::Entries().size(), 1u);
    const auto& entry = AudioJournal::Entries().front();
    EXPECT_EQ(entry.kind, Kind::PlayOneShot);
    EXPECT_EQ(entry.source, "Speaker");
    EXPECT_EQ(entry.clip, "Beep");
    EXPECT_FLOAT_EQ(entry.volume, 0.5f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndStopEndsThemAll) {
    source->SetClip(song);
    source->Play();
    source->PlayOneShot(beep);
    // The same clip twice gives two sounds and two journal entries; the second does not replace
    // the first.
    source->PlayOneShot(beep);
    EXPECT_TRUE(source->IsPlayingClip());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(AudioJournal::PlayedClips(), (std::vector<std::string>{"Song", "Beep", "Beep"}));
    EXPECT_EQ(AudioJournal::Entries().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, ALoopingClipOutlastsItsLengthAndAPlainOneEnds) {
    source->SetClip(song);
    source->SetLoop(true);
    source->Play();
    Advance(5.1);
    EXPECT_TRUE(source->IsPlaying());
    // 5.1 s in a 2 s clip is two whole passes (4 s) and 1.1 s of the third: the reported time
    // wraps at the clip's length.
    EXPECT_NEAR(source->PlaybackTime(), 1.1f, 1e-3f);

    source->SetLoop(false);
    source->Play();
    Advance(2.1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PlaybackRunsInRealTimeWhileTheGameClockIsPaused) {
    // The scale is zero, yet the 0.6 s step still counts in full against the 0.5 s beep.
    Time::SetTimeScale(0);
    source->PlayOneShot(beep);
    Advance(0.6);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourcePlaysNothingAndDisablingSilencesIt) {
    source->SetClip(song);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(beep);
    EXPECT_FALSE(source->IsPlaying());
    // Refused requests leave no entry, so the journal lists sounds that started, not calls that
    // were made.
    EXPECT_TRUE(AudioJournal::Entries().empty());

    source->SetEnabled(true);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    source->SetEnabled(true);
    EXPECT_FALSE(source->IsPlaying()) << "without play-on-awake, enabling does not restart the clip";
}

TEST_F(AudioSourceTest, EnablingASourceThatPlaysOnAwakeStartsItsClipAgain) {
    source->SetPlayOnAwake(true);
    source->SetClip(song);
    source->SetLoop(true);
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->IsPlayingClip());
    // Deactivating the object silences the source as disabling the component does, even though the
    // clip loops.
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TakingAnotherClipStopsTheClipButNotTheOneShots) {
    source->SetClip(song);
    source->Play();
    source->PlayOneShot(beep);
    source->SetClip(song);
    EXPECT_TRUE(source->IsPlayingClip()) << "the same clip again changes nothing";
    source->SetClip(AudioClip::Create("Other", 3));
    EXPECT_FALSE(source->IsPlayingClip());
    // IsPlaying also counts one-shots, while IsPlayingClip looks at the clip alone. No time has
    // passed, so the beep still sounds.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AMissingClipPlaysNothing) {
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(AudioJournal::Entries().empty());
}

TEST_F(AudioSourceTest, TheAudibleVolumeFollowsTheOutputBus) {
    auto mixer = AudioMixer::Create("Mixer");
    mixer->AddParameter("MusicVolume", 0, true);
    auto bus = mixer->AddGroup("Music");
    bus->AddVolumeParameter("MusicVolume");
    source->SetOutputAudioMixerGroup(bus);
    source->SetVolume(0.5f);
    source->SetClip(song);
    source->Play();
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.5f);
    // The parameter is in decibels: 10^(-6.0206 / 20) is about 0.5, and times the source's own 0.5
    // that gives 0.25.
    mixer->SetFloat("MusicVolume", -6.0206f);
    EXPECT_NEAR(source->AudibleVolume(), 0.25f, 1e-4f);
    // The plain formula would give 0.5 * 0.0001 = 0.00005 here, but the expected value is exactly
    // zero: -80 counts as silence.
    mixer->SetFloat("MusicVolume", -80);
    EXPECT_FLOAT_EQ(source->AudibleVolume(), 0.0f);
    EXPECT_EQ(AudioJournal::Entries().back().group, "Music");
}

TEST_F(AudioSourceTest, TheInstalledOutputHearsEveryStartAndStop) {
    auto output = std::make_shared<RecordingOutput>();
    AudioOutput::Set(output);
    source->SetClip(song);
    source->Play();
    source->PlayOneShot(beep, 0.25f);
    source->Stop();
    // Nothing sounds any more, so this call reaches the output as nothing. The first one ended
    // clip and one-shot with a single "stop".
    source->Stop();
    EXPECT_EQ(output->events,
              (std::vector<std::string>{"play:Song@1.000000", "oneshot:Beep@0.250000", "stop"}));
}

}  // namespace
