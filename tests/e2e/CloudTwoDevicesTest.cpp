// Two devices of one account, each the real executable on its own data folder, sharing one cloud root:
// A uploads its progress, B (a fresh install) is offered it during the first stage and takes it, with its
// own save kept aside; B's later upload is offered to A instead of being overwritten. Killed with SIGKILL
// at the moments between, neither device loses its last saved progress.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/TestSupport.h"
#include "persistence/compression/Compression.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/PlantedSave.h"

namespace {

// The cloud card's "Yes" on the conflict screen (x, y from the bottom left of 540 × 960).
constexpr int CloudCardX = 145;
constexpr int CloudCardY = 350;
// The sign-in waits for the hub's check, which answers 3 s in: the first stage is running by then.
constexpr const char* LateHubCheck = R"({"delaySeconds": 3})";

class CloudTwoDevicesTest : public ::testing::Test {
protected:
    std::filesystem::path Device(const std::string& name, bool lateCheck) {
        root.Write(name + "/cloud-script.json", nlohmann::json{{"root", Cloud().string()}}.dump());
        if (lateCheck)
            root.Write(name + "/firebase-script.json", LateHubCheck);
        return root.Path() / name;
    }
    std::filesystem::path Cloud() const { return root.Path() / "cloud"; }
    std::filesystem::path Input(const std::string& name, const nlohmann::json& events) {
        root.Write(name, events.dump());
        return root.Path() / name;
    }
    /// A pause and a resume: the pause flushes the save, and the flush uploads it.
    std::filesystem::path FlushAt(int frame) {
        return Input("flush-" + std::to_string(frame) + ".json",
                     {{{"type", "pause"}, {"frame", frame}}, {{"type", "resume"}, {"frame", frame + 10}}});
    }
    /// Taps the cloud card and confirms; then a pause flushes the reloaded save.
    std::filesystem::path ChooseCloud() {
        return Input("choose-cloud.json",
                     {{{"type", "tap"}, {"frame", 400}, {"x", CloudCardX}, {"y", CloudCardY}},
                      {{"type", "tap"}, {"frame", 430}, {"target", "ConfirmButton"}},
                      {{"type", "pause"}, {"frame", 600}},
                      {{"type", "resume"}, {"frame", 610}}});
    }
    /// The cloud objects whose names start with `prefix`, gunzipped.
    std::vector<std::string> CloudTexts(const std::string& prefix) const {
        std::vector<std::string> texts;
        const auto users = Cloud() / "objects" / "user";
        if (!std::filesystem::exists(users))
            return texts;
        for (const auto& file : std::filesystem::recursive_directory_iterator(users)) {
            const std::string name = file.path().filename().string();
            if (!name.starts_with(prefix) || !name.ends_with(".json.gzip"))
                continue;
            const std::string bytes = Testing::ReadFile(file.path());
            texts.push_back(Quorvane::Persistence::Compression::Decompress(
                std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
        }
        return texts;
    }
    std::string CloudSave() const {
        const auto texts = CloudTexts("CloudSave_");
        return texts.size() == 1 ? texts[0] : std::string();
    }
    static bool HoldsAPlayer(const std::string& model) {
        try {
            return nlohmann::json::parse(model).contains("playerModel");
        } catch (const std::exception&) {
            return false;
        }
    }
    static bool IsThePlantedPlayer(const std::string& model) {
        return model.find(E2e::PlantedSave::Id) != std::string::npos;
    }
    static std::string LocalSave(const std::filesystem::path& device) {
        return E2e::DecryptSave(E2e::PlantedSave::File(device));
    }
    static E2e::GameRun Play(const std::filesystem::path& device, int frames,
                             const std::filesystem::path& input, const E2e::RunOptions& options = {}) {
        std::vector<std::string> args{"--frames", std::to_string(frames)};
        if (!input.empty())
            args.insert(args.end(), {"--input", input.string()});
        return E2e::RunHeadless(device, args, options);
    }
    /// A's planted progress, uploaded.
    std::filesystem::path UploadFromA() {
        const auto a = Device("a", false);
        E2e::PlantedSave::Plant(a);
        const E2e::GameRun run = Play(a, 300, FlushAt(200));
        EXPECT_EQ(run.exitCode, 0) << run.All();
        EXPECT_TRUE(IsThePlantedPlayer(CloudSave())) << run.All();
        return a;
    }

    Testing::TempFolder root;
    int runs = 0;
};

TEST_F(CloudTwoDevicesTest, BTakesAsProgressAndAIsOfferedBsLaterUploadInsteadOfOverwritingIt) {
    const auto a = UploadFromA();

    const auto b = Device("b", true);
    const E2e::GameRun chosen = Play(b, 700, ChooseCloud());
    ASSERT_EQ(chosen.exitCode, 0) << chosen.All();
    EXPECT_TRUE(IsThePlantedPlayer(LocalSave(b))) << "B reloaded on A's progress";
    std::vector<std::string> kept;
    for (const auto& file : std::filesystem::directory_iterator(b / "GameSaves"))
        if (file.path().filename().string().starts_with("LocalBackup_"))
            kept.push_back(E2e::DecryptSave(file.path()));
    ASSERT_EQ(kept.size(), 1u) << "B's own save is kept aside";
    EXPECT_TRUE(HoldsAPlayer(nlohmann::json::parse(kept[0]).at("model").dump()));
    EXPECT_FALSE(IsThePlantedPlayer(kept[0]));
    for (const char* backup : {"Backup_ConflictDiscard_", "Backup_LocalDiscard_"}) {
        SCOPED_TRACE(backup);
        const auto texts = CloudTexts(backup);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_TRUE(HoldsAPlayer(texts[0]));
    }
    EXPECT_FALSE(IsThePlantedPlayer(CloudTexts("Backup_LocalDiscard_")[0])) << "the discarded one is B's own";

    // B plays on and uploads (once signed in again); A, synced earlier, flushes: it is offered B's save,
    // which stays.
    const E2e::GameRun played = Play(b, 500, FlushAt(400));
    ASSERT_EQ(played.exitCode, 0) << played.All();
    const std::string fromB = CloudSave();
    const E2e::GameRun offered = Play(a, 300, FlushAt(200));
    ASSERT_EQ(offered.exitCode, 0) << offered.All();
    EXPECT_NE(offered.All().find("offered instead of overwritten"), std::string::npos) << offered.All();
    EXPECT_EQ(CloudSave(), fromB) << "A did not overwrite B's upload";
    EXPECT_TRUE(IsThePlantedPlayer(LocalSave(a))) << "A keeps its own progress until it chooses";
}

// B is killed once the cloud save is offered, once it is chosen and during the reload: after a restart
// B still has its last saved progress, A its own, and the cloud still A's.
TEST_F(CloudTwoDevicesTest, BKilledBetweenDownloadAndReloadLosesNoProgress) {
    const auto a = UploadFromA();
    const std::string fromA = CloudSave();
    int device = 0;
    for (const char* moment : {"Sending event popup_cloud_save_open", "Sending event popup_cloud_save_load",
                               "Reloading application"}) {
        SCOPED_TRACE(moment);
        const auto b = Device("b" + std::to_string(device++), true);
        E2e::RunOptions kill;
        kill.signal = SIGKILL;
        kill.signalAfterPrinted = moment;
        const E2e::GameRun killed = Play(b, 700, ChooseCloud(), kill);
        EXPECT_EQ(killed.exitCode, 128 + SIGKILL) << killed.All();

        const E2e::GameRun again = Play(b, 200, {});
        ASSERT_EQ(again.exitCode, 0) << again.All();
        EXPECT_TRUE(HoldsAPlayer(nlohmann::json::parse(LocalSave(b)).at("model").dump()));
        EXPECT_EQ(CloudSave(), fromA) << "nothing uploaded over A's progress";
        EXPECT_TRUE(IsThePlantedPlayer(LocalSave(a)));
    }
}

// B is killed right after its upload, before its next flush: B restarts on what it uploaded, and A is
// offered it.
TEST_F(CloudTwoDevicesTest, BKilledBetweenUploadAndTheNextFlushLosesNoProgress) {
    const auto a = UploadFromA();
    const auto b = Device("b", true);
    ASSERT_EQ(Play(b, 700, ChooseCloud()).exitCode, 0);
    E2e::RunOptions kill;
    kill.signal = SIGKILL;
    kill.signalAfterPrinted = "Cloud save successfully uploaded";
    const E2e::GameRun killed = Play(b, 500, FlushAt(400), kill);
    EXPECT_EQ(killed.exitCode, 128 + SIGKILL) << killed.All();
    const std::string fromB = CloudSave();
    ASSERT_TRUE(IsThePlantedPlayer(fromB));

    const E2e::GameRun again = Play(b, 200, {});
    ASSERT_EQ(again.exitCode, 0) << again.All();
    EXPECT_TRUE(IsThePlantedPlayer(LocalSave(b)));
    const E2e::GameRun offered = Play(a, 300, FlushAt(200));
    EXPECT_NE(offered.All().find("offered instead of overwritten"), std::string::npos) << offered.All();
    EXPECT_EQ(CloudSave(), fromB);
}

}  // namespace
