/*
 * Runs saves of three earlier formats through the migrations and checks which ones ran, what they
 * moved and which version the result carries. A migration gets the raw JSON next to the typed
 * model, since the old paths have no place in the current types. Small probe migrations then test
 * the runner itself: its progress flag, its lowest supported version and its handling of an abort.
 * The last tests repeat the same saves through a full load from disk.
 */
#include "persistence/migrations/VelmoraSaveMigration.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"
#include "foundation/extensions/ColorPresets.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/json/Json.h"
#include "persistence/GameSaveFile.h"
#include "persistence/Persistence.h"
#include "persistence/crypto/StringCryptographer.h"
#include "persistence/migrations/GameSaveMigration.h"
#include "persistence/migrations/MigrationAbortAndWipeSaveException.h"
#include "persistence/migrations/MigrationInfo.h"
#include "persistence/tests/PersistenceTestSupport.h"
#include "persistence/tests/SaveFileTestSupport.h"

using Engine::LogType;
using PersistenceTesting::LogCapture;
using PersistenceTesting::WriteFile;
using Quorvane::ColorPresets;
using Quorvane::StringExtensions;
using Quorvane::Persistence::GameSaveFile;
using Quorvane::Persistence::GameSaveMigration;
using Quorvane::Persistence::IMigration;
using Quorvane::Persistence::IMigrationInfo;
using Quorvane::Persistence::MigrationAbortAndWipeSaveException;
using Quorvane::Persistence::MigrationInfo;
using Quorvane::Persistence::MigrationResult;
using SaveFileTesting::ManualMainThread;
using SaveFileTesting::SaveEnvironment;

namespace {

/// A save of the 0.10.0 era: stages in the first map's record, the tutorial in two parts.
std::string Era010Save(const std::string& versionMember = R"("version":"0.10.0",)") {
    // The version member brings its own trailing comma, so passing "" removes it and leaves valid
    // JSON. Step 42 has no "completed" member and the "main" part holds an active step; both
    // details are used by the tutorial test.
    return R"({"model":{"id":"era-0.10",)" + versionMember +
           R"("playerModel":{"karma":3},)"
           R"("gameSessionData":{"tutorial":{)"
           R"("main":{"activeStep":{"stepId":1,"substep":2,"stepIndex":1},"completed":false},)"
           R"("dynamic":{"steps":[{"stepId":3,"completed":true},{"stepId":42}]}}},)"
           R"("gameContextsData":[{"key":0,"value":{"id":0,"mapData":{"stages":)"
           R"({"stages":[{"id":0,"progress":3},{"id":1,"progress":1}],"highestStage":1}}}}]}})";
}

/// A save of the 0.16.0 era: stages in the session already, the tutorial still in two parts.
const std::string Era016Save =
    R"({"model":{"id":"era-0.16","version":"0.16.0",)"
    R"("gameSessionData":{"stageManagerData":{"stages":[{"id":0,"progress":2},{"id":1,"progress":2},)"
    R"({"id":2,"progress":2},{"id":3,"progress":2},{"id":4,"progress":1}],"highestStage":4},)"
    R"("tutorial":{"dynamic":{"steps":[{"stepId":8,"completed":true}]}}},)"
    R"("gameContextsData":[{"key":0,"value":{"id":0,"mapData":{}}}]}})";

/// A save of the 0.20.0 era: the current shapes.
const std::string Era020Save =
    R"({"model":{"id":"era-0.20","version":"0.20.0",)"
    R"("gameSessionData":{"tutorial":{"steps":[{"step":"ServeReady","completed":true}]},)"
    R"("stageManagerData":{"stages":[{"id":0,"progress":2},{"id":1,"progress":2},{"id":2,"progress":2},)"
    R"({"id":3,"progress":2},{"id":4,"progress":2},{"id":5,"progress":2},{"id":6,"progress":2},)"
    R"({"id":7,"progress":1}],"highestStage":7}}}})";

std::unique_ptr<GameSaveData> ModelOf(const std::string& json) {
    // Moves the model out of a file object that dies at the end of the function, so the caller
    // owns an independent model.
    auto file = Quorvane::Json::Deserialize<GameSaveFile<GameSaveData>>(json);
    return std::make_unique<GameSaveData>(std::move(*file.Model()));
}

std::vector<SemanticVersion> VersionsOf(const MigrationResult<GameSaveData>& result) {
    std::vector<SemanticVersion> versions;
    // The cast to a reference throws if an entry is of another type, so a foreign entry fails the
    // test and is not skipped.
    for (const auto& info : result.MigrationsInfo)
        versions.push_back(dynamic_cast<const MigrationInfo&>(*info).MigrationVersion());
    return versions;
}

std::string MigratedLog(const std::string& from, const std::string& to) {
    // Must match the logged text including its color markup, because the tests look for the whole
    // message.
    return StringExtensions::ToColor("Migrated from " + from + " to " + to, ColorPresets::Periwinkle);
}

class VelmoraSaveMigrationTest : public ::testing::Test {
protected:
    // The application version, kept above the newest migration so that a stamp of 0.21.0 cannot be
    // mistaken for the version of a migration.
    SaveEnvironment env{"0.21.0"};
    VelmoraSaveMigration migration;
};

/// Which migrations run for a save stamped with `stamp` loaded up to `target`.
struct MigrationCase {
    std::string name;
    std::string save;
    SemanticVersion target;
    // The version read from the save, or 0.0.0 when the save does not name one.
    SemanticVersion loaded;
    // In the order they are expected to run, as the comparison takes the order into account.
    std::vector<SemanticVersion> ran;
};

std::ostream& operator<<(std::ostream& out, const MigrationCase& c) {
    // Lets GoogleTest print the case by its name in failure messages.
    return out << c.name;
}

class MigrationSelectionTest : public VelmoraSaveMigrationTest,
                               public ::testing::WithParamInterface<MigrationCase> {};

TEST_P(MigrationSelectionTest, RunsEveryMigrationUpToTheTargetThatIsNewerThanTheSaveInVersionOrder) {
    const auto& c = GetParam();
    LogCapture logs;
    // The text and the model come from the same string, as the runner expects two views of one
    // save.
    auto result = migration.Migrate(c.save, ModelOf(c.save), c.target);

    EXPECT_EQ(result.LoadedVersion, c.loaded);
    EXPECT_EQ(VersionsOf(result), c.ran);
    // The log names the version the save was loaded with, not the previous step. A save from
    // 0.10.0 therefore gives "0.10.0 to 0.16.0" and then "0.10.0 to 0.20.0".
    for (const auto& version : c.ran)
        EXPECT_EQ(logs.Count(LogType::Log, MigratedLog(c.loaded.ToString(), version.ToString())), 1);
    // The stamp does not depend on the target: even a run that stops at 0.16.0 ends with the
    // version of the application.
    EXPECT_EQ(result.GameSave->Version(), (SemanticVersion{0, 21, 0}))
        << "stamped with the application version";
    EXPECT_FALSE(migration.IsMigrationInProgress());
}

// The range leaves out the save's own version and includes the target. "From020" runs nothing
// because 0.20.0 is not newer than itself, while "UpToALowerTarget" still runs 0.16.0. A save
// without a version counts as 0.0.0, so it gets both migrations.
INSTANTIATE_TEST_SUITE_P(
    Saves, MigrationSelectionTest,
    ::testing::Values(
        MigrationCase{"From010", Era010Save(), {0, 20, 0}, {0, 10, 0}, {{0, 16, 0}, {0, 20, 0}}},
        MigrationCase{"From016", Era016Save, {0, 20, 0}, {0, 16, 0}, {{0, 20, 0}}},
        MigrationCase{"From020", Era020Save, {0, 20, 0}, {0, 20, 0}, {}},
        MigrationCase{"WithoutVersion", Era010Save(""), {0, 20, 0}, {0, 0, 0}, {{0, 16, 0}, {0, 20, 0}}},
        MigrationCase{"UpToALowerTarget", Era010Save(), {0, 16, 0}, {0, 10, 0}, {{0, 16, 0}}}),
    [](const ::testing::TestParamInfo<MigrationCase>& info) { return info.param.name; });

TEST_F(VelmoraSaveMigrationTest, TheStagesOfTheFirstMapMoveToTheSession) {
    const std::string save = Era010Save();
    auto result = migration.Migrate(save, ModelOf(save), {0, 16, 0});
    const auto& stages = *result.GameSave->GameSessionData->StageManagerData;
    // Progress is carried over by its number, 3 and 1, and the two members that the old record
    // lacks stay at zero.
    EXPECT_EQ(stages.Stages, (std::vector<StageData>{{0, static_cast<StageProgress>(3), 0, 0},
                                                     {1, StageProgress::Unlocked, 0, 0}}));
    EXPECT_EQ(stages.HighestStage, 1);
}

TEST_F(VelmoraSaveMigrationTest, ASaveBelowTheStageMigrationsMinimumKeepsItsStages) {
    const std::string save = Era010Save(R"("version":"0.4.0",)");
    auto result = migration.Migrate(save, ModelOf(save), {0, 16, 0});
    // The migration is listed as run even though it moved nothing: its own minimum guards the step
    // inside it, not its selection. Code that reads the list must not take an entry as proof of a
    // change.
    EXPECT_EQ(VersionsOf(result), (std::vector<SemanticVersion>{{0, 16, 0}}));
    EXPECT_TRUE(result.GameSave->GameSessionData->StageManagerData->Stages.empty());
}

TEST_F(VelmoraSaveMigrationTest, OldDynamicStepsBecomeNamedStepsAndTheOldSequenceIsDropped) {
    const std::string save = Era010Save();
    auto result = migration.Migrate(save, ModelOf(save), {0, 20, 0});
    ASSERT_NE(result.GameSave->GameSessionData->Tutorial, nullptr);
    // Step 3 is translated to its name, spelled exactly as saved, while 42 has no name and keeps
    // its number as text. A missing "completed" reads as false. The step from the "main" part does
    // not appear, as that sequence is dropped.
    EXPECT_EQ(result.GameSave->GameSessionData->Tutorial->Steps,
              (std::vector<TutorialStepData>{{"Rewardinteraction", true}, {"42", false}}));
}

TEST_F(VelmoraSaveMigrationTest, ATutorialAlreadyInTheNewShapeIsLeftAlone) {
    const std::string save = R"({"model":{"version":"0.16.0","gameSessionData":{"tutorial":)"
                             R"({"steps":[{"step":"ColorMatch","completed":true}]}}}})";
    // The save is older than 0.20.0, so the tutorial migration does run and has to recognize the
    // new shape by itself. Converting again would lose the finished step.
    auto result = migration.Migrate(save, ModelOf(save), {0, 20, 0});
    EXPECT_EQ(result.GameSave->GameSessionData->Tutorial->Steps,
              (std::vector<TutorialStepData>{{"ColorMatch", true}}));
}

TEST_F(VelmoraSaveMigrationTest, ASaveWithoutTheOldPathsIsLeftAlone) {
    const std::string save = R"({"model":{"version":"0.10.0","gameContextsData":[],"gameSessionData":{}}})";
    auto result = migration.Migrate(save, ModelOf(save), {0, 20, 0});
    // Both migrations count as run although they found nothing to move, so missing paths are no
    // error.
    EXPECT_EQ(VersionsOf(result), (std::vector<SemanticVersion>{{0, 16, 0}, {0, 20, 0}}));
    EXPECT_TRUE(result.GameSave->GameSessionData->StageManagerData->Stages.empty());
    EXPECT_EQ(result.GameSave->GameSessionData->Tutorial, nullptr);

    const std::string bare = R"({"model":{"version":"0.10.0"}})";
    // Without any session in the save the model's session stays null; the migrations do not create
    // one just to have a place to write to.
    EXPECT_EQ(migration.Migrate(bare, ModelOf(bare), {0, 20, 0}).GameSave->GameSessionData, nullptr);
}

TEST_F(VelmoraSaveMigrationTest, AnOldValueOfTheWrongShapeFailsTheMigrationAndClearsTheFlag) {
    // The first save has an object where the list of contexts belongs, which the stage migration
    // reads; the second has a number in place of the tutorial's step list. A missing path is
    // tolerated, but a wrong type is not.
    for (const std::string& save :
         {std::string(R"({"model":{"version":"0.10.0","gameContextsData":{"key":0}}})"),
          std::string(
              R"({"model":{"version":"0.10.0","gameSessionData":{"tutorial":{"dynamic":{"steps":7}}}}})")}) {
        EXPECT_THROW(migration.Migrate(save, ModelOf(save), {0, 20, 0}), Engine::FormatException) << save;
        // The same runner is used for both saves, so the flag has to be cleared when an exception
        // leaves Migrate, too, not just after a normal return.
        EXPECT_FALSE(migration.IsMigrationInProgress());
    }
}

/// A migration that reports whether the runner's flag is set while it runs, or throws what it is given.
class ProbeMigration final : public IMigration<GameSaveData> {
public:
    ProbeMigration(SemanticVersion version, const GameSaveMigration<GameSaveData>*& runner, bool abort)
        : version(version), runner(runner), abort(abort) {}
    const SemanticVersion& Version() const override { return version; }
    std::unique_ptr<IMigrationInfo> Migrate(const std::string&, GameSaveData&) override {
        // Records the flag from inside the run, the one moment when it should be set. The null
        // check covers tests that do not point the probe at a runner.
        sawInProgress = runner != nullptr && runner->IsMigrationInProgress();
        // Leaves through the exception that asks the runner to discard the save; no migration info
        // is returned then.
        if (abort)
            throw MigrationAbortAndWipeSaveException(SemanticVersion{0, 1, 0}, version, "the layout is gone");
        return std::make_unique<MigrationInfo>(version);
    }
    bool sawInProgress = false;

private:
    SemanticVersion version;
    // A reference to the caller's pointer, because the probe must exist before the runner that
    // takes it. The caller fills in the pointer afterwards, and its variable has to outlive the
    // probe.
    const GameSaveMigration<GameSaveData>*& runner;
    bool abort;
};

TEST_F(VelmoraSaveMigrationTest, TheInProgressFlagIsSetOnlyWhileMigrationsRun) {
    const GameSaveMigration<GameSaveData>* runner = nullptr;
    auto probe = std::make_shared<ProbeMigration>(SemanticVersion{0, 2, 0}, runner, false);
    GameSaveMigration<GameSaveData> migrations({probe}, SemanticVersion::ZeroVersion);
    // Set between building the runner and starting it; without this line the probe would see null
    // and report false.
    runner = &migrations;
    const std::string save = R"({"model":{"version":"0.1.0"}})";
    // The probe's 0.2.0 lies between the save's 0.1.0 and the target 1.0.0, so it is chosen to
    // run.
    migrations.Migrate(save, ModelOf(save), {1, 0, 0});
    EXPECT_TRUE(probe->sawInProgress);
    EXPECT_FALSE(migrations.IsMigrationInProgress());
}

TEST_F(VelmoraSaveMigrationTest, ASaveOlderThanTheMinimumIsDroppedForAFreshModelAtVersionZero) {
    // With no migrations at all, the outcome rests on the minimum alone: 0.10.0 is below 1.0.0.
    GameSaveMigration<GameSaveData> migrations({}, SemanticVersion{1, 0, 0});
    const std::string save = Era010Save();
    LogCapture logs;
    auto result = migrations.Migrate(save, ModelOf(save), {1, 0, 0});

    // Reported as zero and not as 0.10.0, since nothing of the loaded save is left in the result.
    EXPECT_EQ(result.LoadedVersion, SemanticVersion::ZeroVersion);
    EXPECT_TRUE(result.MigrationsInfo.empty());
    // A different id and a karma of 0 instead of 3 show that the model was replaced and not merely
    // restamped.
    EXPECT_NE(result.GameSave->Id, "era-0.10");
    EXPECT_EQ(result.GameSave->PlayerModel->Karma(), 0);
    // Dropping a save this way is logged as an ordinary message and does not throw; the caller
    // simply receives a new model.
    EXPECT_EQ(logs.Count(LogType::Log, StringExtensions::ToColor(
                                           "Aborting migration from 0.10.0 to 1.0.0. Reason: Support for "
                                           "versions prior to 1.0.0 was deprecated",
                                           ColorPresets::SaddleBrown)),
              1);
    EXPECT_FALSE(migrations.IsMigrationInProgress());
}

TEST_F(VelmoraSaveMigrationTest, AMigrationThatAbortsWipesTheSave) {
    const GameSaveMigration<GameSaveData>* runner = nullptr;
    GameSaveMigration<GameSaveData> migrations(
        {std::make_shared<ProbeMigration>(SemanticVersion{0, 30, 0}, runner, true)},
        SemanticVersion::ZeroVersion);
    const std::string save = Era020Save;
    auto result = migrations.Migrate(save, ModelOf(save), {1, 0, 0});
    EXPECT_EQ(result.LoadedVersion, SemanticVersion::ZeroVersion);
    EXPECT_NE(result.GameSave->Id, "era-0.20");
}

/// The migrations as a load runs them, from fixture texts on disk.
class SaveEraLoadTest : public VelmoraSaveMigrationTest {
protected:
    std::unique_ptr<::Persistence> LoadStored(const std::string& text) {
        // Written before the persistence object exists and loads, so that the load finds this text
        // as the active save.
        WriteFile(env.SavePath(), text);
        auto persistence = std::make_unique<::Persistence>(
            std::make_unique<VelmoraSaveMigration>(), std::make_unique<ManualMainThread>(),
            std::make_unique<Quorvane::Persistence::StringCryptographer>(), "ActiveSave.json");
        auto loading = persistence->Load(SemanticVersion{0, 21, 0}, false);
        // The load has to be finished when it returns, since the tests read the model straight
        // away without waiting.
        EXPECT_TRUE(loading.IsCompletedSuccessfully());
        return persistence;
    }
};

TEST_F(SaveEraLoadTest, AnEncrypted010SaveLoadsWithItsStagesAndTutorialInTheCurrentPlaces) {
    Quorvane::Persistence::StringCryptographer cryptographer;
    // Uses a cryptographer built the same way as the one inside the persistence object, so both
    // work with the same key.
    auto persistence = LoadStored(cryptographer.Encrypt(Era010Save()));
    auto model = persistence->GameSaveFile()->Model();
    EXPECT_EQ(persistence->LoadedVersion(), (SemanticVersion{0, 10, 0}));
    // The load's target of 0.21.0 covers both migrations, 0.16.0 and 0.20.0.
    EXPECT_EQ(persistence->MigrationsInfo().size(), 2u);
    EXPECT_EQ(model->GameSessionData->StageManagerData->HighestStage, 1);
    EXPECT_EQ(model->GameSessionData->Tutorial->Steps.size(), 2u);
    EXPECT_EQ(model->PlayerModel->Karma(), 3);
    EXPECT_EQ(model->Version(), (SemanticVersion{0, 21, 0}));
}

TEST_F(SaveEraLoadTest, A016SaveKeepsItsSessionStagesAndGetsTheFlatTutorial) {
    // Stored as plain JSON, which the loader also accepts, so this covers the unencrypted path.
    auto persistence = LoadStored(Era016Save);
    auto model = persistence->GameSaveFile()->Model();
    EXPECT_EQ(persistence->LoadedVersion(), (SemanticVersion{0, 16, 0}));
    // The save is already at 0.16.0, so the stage migration does not run and the empty map record
    // cannot overwrite the session's stages.
    EXPECT_EQ(model->GameSessionData->StageManagerData->HighestStage, 4);
    // Step 8 is translated to its name and keeps its completed mark.
    EXPECT_EQ(model->GameSessionData->Tutorial->Steps, (std::vector<TutorialStepData>{{"ColorMatch", true}}));
}

TEST_F(SaveEraLoadTest, A020SaveLoadsUnchanged) {
    auto persistence = LoadStored(Era020Save);
    auto model = persistence->GameSaveFile()->Model();
    EXPECT_TRUE(persistence->MigrationsInfo().empty());
    EXPECT_EQ(model->GameSessionData->StageManagerData->HighestStage, 7);
    EXPECT_EQ(model->GameSessionData->Tutorial->Steps, (std::vector<TutorialStepData>{{"ServeReady", true}}));
    // The new stamp is the sole entry: the save's own 0.20.0 is not added afterwards to a history
    // that the file did not hold.
    EXPECT_EQ(model->VersionHistory(), (std::vector<SemanticVersion>{{0, 21, 0}}))
        << "a history missing from the save starts empty";
}

}  // namespace
