#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/map/MapManager.h"
#include "app/map/MapModel.h"
#include "app/session/GameSession.h"
#include "common/stage/IStageManagerModel.h"
#include "common/stage/IStageModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "engine/app/Runtime.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/ScriptedInput.h"
#include "persistence/records/BaseSaveData.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "tests/e2e/bot/AppProcessTest.h"
#include "tests/e2e/bot/Bot.h"
#include "tests/e2e/bot/MapBotFloor.h"
#include "tests/e2e/bot/ScopedListener.h"
#include "tests/e2e/bot/ScreenTapper.h"
#include "world/saga_map/ISagaMapModel.h"

/// A headless game in this process, run as the executable runs it headless: fixed 1/60 s frames, the
/// random generator and the save ids seeded, the wall clock following the game from a fixed instant,
/// background work settled between frames and the resource folder's term tables installed (in English,
/// whatever the machine's locale), so a scenario plays and reads the same way every time.
class ScenarioTest : public AppProcessTest {
protected:
    static constexpr std::uint32_t Seed = 12345;
    static constexpr int FramesPerSecond = 60;

    void SetUp() override {
        // Before the data folder's save is made, so it carries the ids and the time a new run would give.
        // 2026-01-01 00:00:00 UTC, where the executable's headless clock starts.
        Engine::WallClock::Simulate(std::chrono::system_clock::time_point(std::chrono::seconds(1767225600)));
        Quorvane::Persistence::BaseSaveData::SeedIds(Seed);
        AppProcessTest::SetUp();
        // As the executable does before its first scene: every text shows its translation, not its term.
        Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
            [](const std::string&) -> std::optional<std::string> { return std::nullopt; }));
        Engine::Runtime::SetHeadless(true);
        Engine::Random::InitState(Seed);
        Engine::BackgroundWork::SetFrameLocked(true);
    }
    void TearDown() override {
        if (taps != nullptr) {
            EXPECT_TRUE(taps->Missed().empty())
                << "the bot missed " << taps->Missed().size() << " taps, first " << taps->Missed().front();
        }
        bot.reset();
        taps.reset();
        scriptedTaps.reset();
        AppProcessTest::TearDown();
        Platform::LocalizationPackage::Install(nullptr);
        Engine::BackgroundWork::SetFrameLocked(false);
        Engine::WallClock::UseSystemClock();
    }

    /// One frame, after the background work of the frame before it.
    static void Frame() {
        Engine::BackgroundWork::Settle();
        Engine::Runtime::Step();
    }
    /// Makes the first `beaten` stages completed and the next one the stage to play, as after winning them.
    static void BeatStages(int beaten) {
        IStageManagerModel& stages = *GameSession::Current()->StageManager();
        stages.SetNextStageIndex(beaten);
        for (int stage = 0; stage < beaten; ++stage)
            stages.Stages().at(static_cast<std::size_t>(stage))->SetProgress(StageProgress::Completed);
    }
    /// Starts the process on the data folder as it stands and steps until the gameplay map has loaded.
    void StartGame() {
        StartProcess();
        ASSERT_TRUE(StepUntil(Loaded, 2000)) << "the gameplay map never loaded";
        map = dynamic_cast<MapManager*>(GameSession::Current()->ActiveContext()->MapManager());
        ASSERT_NE(map, nullptr);
        model = dynamic_cast<MapModel*>(map->Model());
        ASSERT_NE(model, nullptr);
    }
    /// Hides the saga map as a stage start does, for a test that sets its stage up on the map by hand.
    static void LeaveTheSagaMap() {
        if (ISagaMapModel* saga = GameSession::Current()->SagaMapModel())
            saga->CloseSagaMap();
    }
    /// The bot tapping the loaded map's views on screen, deciding every `interval` seconds of game time.
    Bot& StartBot(float interval = Bot::DefaultInterval) {
        bot.reset();
        taps = std::make_unique<ScreenTapper>(*map);
        bot = std::make_unique<Bot>(MapBotFloor(*map), *taps, interval);
        return *bot;
    }
    /// Steps frames, the bot (when started) deciding after each, until the predicate holds or the
    /// frames run out; whether it held.
    template <class P>
    bool Play(P&& predicate, int maxFrames) {
        for (int i = 0; i < maxFrames && !predicate(); ++i) {
            Frame();
            if (bot != nullptr)
                bot->Update(Engine::Time::time());
        }
        return predicate();
    }
    /// Plays until the running stage stops; whether it did within `maxSeconds` of game time.
    bool PlayUntilStopped(int maxSeconds) {
        bool stopped = false;
        ScopedListener<> stop(StageManager().OnStageStopped(), [&] { stopped = true; });
        return Play([&] { return stopped; }, maxSeconds * FramesPerSecond);
    }
    /// Taps the active object of the name in the next frame as scripted input does, then steps a second
    /// so that its click has played.
    void TapNamed(const std::string& target) {
        const int frame = Engine::Time::frameCount() + 1;
        scriptedTaps = Engine::ScriptedInput::Parse(
            R"([{"type":"tap","frame":)" + std::to_string(frame) + R"(,"target":")" + target + R"("}])",
            "taps.json");
        scriptedTaps->Attach();
        Play([] { return false; }, FramesPerSecond);
    }
    static IStageManagerModel& StageManager() { return *GameSession::Current()->StageManager(); }
    /// The first restaurant's coin wallet, which every stage pays.
    static ISoftCurrencyWalletModel& CoinWallet() {
        return GameSession::Current()->Player()->WalletsManager().GetSoftCurrencyWallet(MapId::Restaurant1);
    }

    MapManager* map = nullptr;
    MapModel* model = nullptr;
    std::unique_ptr<ScreenTapper> taps;
    std::unique_ptr<Bot> bot;
    std::unique_ptr<Engine::ScriptedInput> scriptedTaps;
};
