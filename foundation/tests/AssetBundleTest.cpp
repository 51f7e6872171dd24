/*
 * Tests asset bundle loading from the host address to the finished content, including
 * dependencies, checksums, caching, manifest versions and refused names. Bundles built by Season
 * are published either into a temporary folder reached by a file address or through FakeHost,
 * which takes over the web request handler. A test then initializes the manager, steps the runtime
 * until an operation is done and checks its result. The manager, cache, preferences and request
 * handler are shared by the whole process, so the fixture points them at its own folder and resets
 * them afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/testing/TestSupport.h"
#include "engine/web/WebRequest.h"
#include "foundation/asset_bundles/AssetBundleCache.h"
#include "foundation/asset_bundles/AssetBundleChecksum.h"
#include "foundation/asset_bundles/AssetBundleContent.h"
#include "foundation/asset_bundles/AssetBundleLoadResult.h"
#include "foundation/asset_bundles/AssetBundleManager.h"
#include "foundation/asset_bundles/AssetBundleManifest.h"
#include "foundation/asset_bundles/AssetBundlePaths.h"
#include "foundation/asset_bundles/operations/AssetBundleWaitForDependenciesOperation.h"
#include "foundation/asset_bundles/operations/WaitForManifestOperation.h"
#include "foundation/core/Exceptions.h"

namespace {

namespace fs = std::filesystem;
using namespace Quorvane::AssetBundles;
using namespace Quorvane::AssetBundles::Operations;

// The manager adds the platform folder to the host, so requests for kCdn arrive under kCdnFolder.
// The two must change together, as must the full addresses spelled out in the tests.
constexpr const char* kCdn = "https://cdn.example";
constexpr const char* kCdnFolder = "https://cdn.example/android/";

using Testing::LogCapture;

// A bundle file is a JSON object whose "assets" maps asset names to their text, such as
// {"assets":{"assets/ui/font":"DejaVu"}}; LoadAsset then gives back "DejaVu" for that name.
std::string BundleFile(const std::map<std::string, std::string>& assets) {
    nlohmann::json file;
    file["assets"] = assets;
    return file.dump();
}

/// A bundle as published: its file, its dependencies, and the checksum the manifest claims.
struct Published {
    std::string name;
    std::string bytes;
    std::vector<std::string> dependencies;
    // Left empty, the manifest tells the truth; a value here makes it claim a checksum that the
    // bytes need not have.
    std::optional<std::uint32_t> claimedChecksum;

    std::uint32_t Checksum() const { return claimedChecksum.value_or(AssetBundleChecksum::Compute(bytes)); }
    // Built from the real bytes even when the claimed checksum is false, so a test can spoil the
    // checksum without changing the version the bundle is cached under.
    Hash128 Hash() const { return Hash128(0, 0, 1, AssetBundleChecksum::Compute(bytes)); }
};

std::string ManifestFile(const std::vector<Published>& bundles) {
    // An explicit array, so that an empty list of bundles is written as [] and not as null.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& bundle : bundles) {
        // The JSON library reads a list of pairs that each begin with a string as an object, so
        // this adds one object with four keys.
        list.push_back({{"name", bundle.name},
                        {"hash", bundle.Hash().ToString()},
                        {"checksum", bundle.Checksum()},
                        {"dependencies", bundle.dependencies}});
    }
    nlohmann::json file;
    // The manifest is itself published as a bundle: its list sits inside an asset named
    // "assetbundlemanifest", under the same "assets" key that BundleFile writes.
    file["assets"]["assetbundlemanifest"]["bundles"] = list;
    return file.dump();
}

/// The season's bundles: "season/winter" needs "shared/ui" and "shared/sfx".
std::vector<Published> Season() {
    // The order matters, because tests pick bundles by position: 0 is shared/ui and 1 is
    // shared/sfx. The title's path must also stay under the root that the content test expects for
    // season/winter.
    return {
        {"shared/ui", BundleFile({{"assets/ui/font", "DejaVu"}}), {}, {}},
        {"shared/sfx", BundleFile({{"assets/sfx/bell", "ding"}}), {}, {}},
        {"season/winter",
         BundleFile({{"assets/assetbundles/season/winter/title", "Winter Fair"}}),
         {"shared/ui", "shared/sfx"},
         {}},
    };
}

/// A web host standing in for the download server: it serves files by address, holds chosen
/// requests until released and counts every request.
class FakeHost {
public:
    // The handler captures this object, so the host must not be moved or copied while it is
    // installed, and the destructor has to take the handler out again.
    FakeHost() {
        Engine::WebRequest::SetHandler(
            [this](const std::shared_ptr<Engine::WebRequest>& request) -> std::optional<Engine::WebResponse> {
                const std::string& url = request->Url();
                // Counted before the hold check, so a held request already shows in Requests.
                ++requests[url];
                if (held.contains(url)) {
                    // Keeping the request and returning no response leaves it open; Release
                    // completes it later.
                    pending[url].push_back(request);
                    return std::nullopt;
                }
                return Answer(url);
            });
    }
    ~FakeHost() { Engine::WebRequest::ResetHandler(); }

    void Publish(const std::vector<Published>& bundles) {
        for (const auto& bundle : bundles)
            files[kCdnFolder + bundle.name] = bundle.bytes;
        files[std::string(kCdnFolder) + "android"] = ManifestFile(bundles);
    }
    void Hold(const std::string& name) { held.insert(kCdnFolder + name); }
    /// Answers the held requests for the name, with the response given or the published file.
    void Release(const std::string& name, std::optional<Engine::WebResponse> response = std::nullopt) {
        const std::string url = kCdnFolder + name;
        // No longer held from here on, so a request that follows the release is answered at once.
        held.erase(url);
        // Taken out of the map first, so requests made while these are being completed cannot
        // change the list being walked.
        auto waiting = std::move(pending[url]);
        for (auto& request : waiting)
            request->Complete(response ? *response : Answer(url));
    }
    // A name that was never requested counts as 0, since the map lookup creates the entry.
    int Requests(const std::string& name) { return requests[kCdnFolder + name]; }
    // Read at the moment of answering, so it also decides the outcome of a held request that is
    // released without a response of its own.
    bool offline = false;

    static Engine::WebResponse NoConnection() {
        return {Engine::WebRequestResult::ConnectionError, 0, "Cannot connect to destination host", {}, {}};
    }

private:
    Engine::WebResponse Answer(const std::string& url) {
        // Checked before the files, so even published bundles cannot be reached while offline.
        if (offline)
            return NoConnection();
        auto file = files.find(url);
        if (file == files.end())
            return {Engine::WebRequestResult::ProtocolError, 404, "HTTP/1.1 404 Not Found", {}, {}};
        return {Engine::WebRequestResult::Success,
                200,
                {},
                file->second,
                {{"Content-Length", std::to_string(file->second.size())}}};
    }

    std::map<std::string, std::string> files;
    std::set<std::string> held;
    std::map<std::string, std::vector<std::shared_ptr<Engine::WebRequest>>> pending;
    std::map<std::string, int> requests;
};

class AssetBundleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name together keep tests that run at the same time in
        // different processes out of each other's folders.
        root = fs::temp_directory_path() /
               ("velmora-bundles-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an earlier process with the same id may have left behind, since an old cache
        // or preference file would change the results.
        fs::remove_all(root);
        fs::create_directories(root);
        // Both paths are read before they are replaced below, so that TearDown can restore them.
        previousData = Engine::Application::persistentDataPath();
        previousPrefs = Engine::PlayerPrefs::FilePath();
        Engine::Application::SetPersistentDataPath(root / "data");
        Engine::PlayerPrefs::SetFilePath(root / "prefs.json");
        AssetBundleCache::SetRoot(root / "cache");
        AssetBundleManager::Reset();
        AssetBundleManager::SetDefaultHost(std::string(AssetBundlePaths::FileScheme) +
                                           (root / "host").string());
    }

    void TearDown() override {
        // The manager is reset while the test's paths still apply; the former paths come back
        // before the folder is deleted, so nothing is left pointing into it.
        AssetBundleManager::Reset();
        AssetBundleManager::SetDefaultHost("");
        AssetBundleManager::SetCacheLogEnabled(false);
        Engine::Runtime::Reset();
        AssetBundleCache::SetRoot({});
        Engine::PlayerPrefs::SetFilePath(previousPrefs);
        Engine::Application::SetPersistentDataPath(previousData);
        fs::remove_all(root);
    }

    fs::path HostFolder() const { return root / "host" / "android"; }

    /// Writes the bundles and their manifest into the host folder.
    void PublishToFolder(const std::vector<Published>& bundles) {
        // Uses the same layout as the web host: each bundle at its own name below the platform
        // folder, and the manifest beside them as "android".
        for (const auto& bundle : bundles)
            Write(HostFolder() / bundle.name, bundle.bytes);
        Write(HostFolder() / "android", ManifestFile(bundles));
    }

    static void Write(const fs::path& file, const std::string& bytes) {
        // Names such as "season/winter" contain a folder, which has to exist before the file can
        // be opened.
        fs::create_directories(file.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the bytes are
        // written before the manager reads them.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    /// Initializes with the folder host and waits for the manifest.
    void InitializeFromFolder() {
        AssetBundleManager::Initialize();
        // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(Engine::Runtime::StepUntil([] { return AssetBundleManager::Manifest() != nullptr; }, 10));
    }

    static bool WaitUntilDone(const std::shared_ptr<IAssetBundleLoadOperation>& operation, int frames = 20) {
        // A null operation counts as not done, so a test that asserts this also catches a request
        // that returned nothing.
        return operation && Engine::Runtime::StepUntil([&] { return operation->IsDone(); }, frames);
    }

    fs::path root, previousData, previousPrefs;
};

// ----- Hosts -----

TEST_F(AssetBundleTest, TheHostIsTheBaseAddressJoinedWithThePlatformFolderUnlessItIsAFileAddress) {
    AssetBundleManager::SetDefaultHost("");
    EXPECT_EQ(AssetBundleManager::DEFAULT_HOST(), "file://" + (root / "data" / "AssetBundles").string());

    // Without an argument the default host is used, and the platform folder is added even though
    // it is a file address.
    AssetBundleManager::Initialize();
    EXPECT_EQ(AssetBundleManager::HostDirectory(),
              "file://" + (root / "data" / "AssetBundles" / "android").string());

    AssetBundleManager::Reset();
    // The slash at the end is not doubled: "bundles/" and "android" join as "bundles/android".
    AssetBundleManager::Initialize("https://cdn.example/bundles/");
    EXPECT_EQ(AssetBundleManager::HostDirectory(), "https://cdn.example/bundles/android");

    AssetBundleManager::Reset();
    // A file address passed in directly is taken as it stands, without the platform folder.
    AssetBundleManager::Initialize("file:///srv/season");
    EXPECT_EQ(AssetBundleManager::HostDirectory(), "file:///srv/season");
}

// ----- Loading with dependencies -----

TEST_F(AssetBundleTest, LoadsABundleAndItsDependenciesFromTheHostFolder) {
    const auto season = Season();
    PublishToFolder(season);
    InitializeFromFolder();

    auto winter = AssetBundleManager::LoadAssetBundle("season/winter");
    ASSERT_TRUE(WaitUntilDone(winter));

    ASSERT_FALSE(winter->Result().Failed()) << winter->Result().Error.value_or("");
    EXPECT_EQ(winter->Result().Bundle->LoadAsset("assets/assetbundles/season/winter/title"), "Winter Fair");
    // The progress of a bundle covers its dependencies, so the expected size is the sum of all
    // three files and not that of season/winter alone.
    std::uint64_t total = 0;
    for (const auto& bundle : season)
        total += bundle.bytes.size();
    EXPECT_EQ(winter->LoadedBytes(), total);
    EXPECT_EQ(winter->TotalBytes(), total);

    auto ui = AssetBundleManager::LoadAssetBundle("shared/ui");
    // Already loaded as a dependency of season/winter, so the operation is done without stepping
    // another frame.
    ASSERT_TRUE(ui && ui->IsDone());
    EXPECT_EQ(ui->Result().Bundle->LoadAsset("assets/ui/font"), "DejaVu");
    // The dependencies come back in the order in which the manifest lists them.
    EXPECT_EQ(AssetBundleManager::Manifest()->GetAllDependencies("season/winter"),
              (std::vector<std::string>{"shared/ui", "shared/sfx"}));
}

TEST_F(AssetBundleTest, ABundleIsDoneOnlyOnceEveryDependencyIsDone) {
    FakeHost host;
    const auto season = Season();
    host.Publish(season);
    // Only this dependency is kept back; the manifest, season/winter and shared/ui are answered at
    // once.
    host.Hold("shared/sfx");
    AssetBundleManager::Initialize(kCdn);
    ASSERT_TRUE(Engine::Runtime::StepUntil([] { return AssetBundleManager::Manifest() != nullptr; }, 10));

    auto winter = AssetBundleManager::LoadAssetBundle("season/winter");
    auto waiting = std::dynamic_pointer_cast<AssetBundleWaitForDependenciesOperation>(winter);
    ASSERT_NE(waiting, nullptr);
    for (int i = 0; i < 5; ++i)
        Engine::Runtime::Step();
    // The deferred operation is the load of season/winter itself. It is done after five frames,
    // while the operation the caller holds still waits for shared/sfx.
    EXPECT_TRUE(waiting->DeferredOperation()->IsDone());
    EXPECT_FALSE(winter->IsDone());

    host.Release("shared/sfx");
    ASSERT_TRUE(WaitUntilDone(winter));
    EXPECT_FALSE(winter->Result().Failed());
    std::uint64_t total = 0;
    for (const auto& bundle : season)
        total += bundle.bytes.size();
    EXPECT_EQ(winter->TotalBytes(), total);
    // Waiting for the dependency must not cause the bundle itself to be requested a second time.
    EXPECT_EQ(host.Requests("season/winter"), 1);
}

TEST_F(AssetBundleTest, AReleasedBundleIsLoadedAgainOnTheNextRequest) {
    PublishToFolder(Season());
    InitializeFromFolder();
    auto first = AssetBundleManager::LoadAssetBundle("shared/ui");
    ASSERT_TRUE(WaitUntilDone(first));
    // While the bundle is loaded, a further request returns the very same operation.
    EXPECT_EQ(AssetBundleManager::LoadAssetBundle("shared/ui"), first);

    // Unloading makes the finished operation useless to later callers, so the next request has to
    // create a new one instead of handing this one out.
    first->Result().Bundle->Unload(true);
    auto second = AssetBundleManager::LoadAssetBundle("shared/ui");
    ASSERT_NE(second, first);
    ASSERT_TRUE(WaitUntilDone(second));
    EXPECT_EQ(second->Result().Bundle->LoadAsset("assets/ui/font"), "DejaVu");
}

TEST_F(AssetBundleTest, ALaterRunServesTheBundleFromTheCache) {
    PublishToFolder(Season());
    InitializeFromFolder();
    ASSERT_TRUE(WaitUntilDone(AssetBundleManager::LoadAssetBundle("shared/ui")));

    AssetBundleManager::Reset();
    // With the file gone from the host and the manager's memory reset, only the cache can still
    // supply the bundle. The manifest file stays, because the second start needs it.
    fs::remove(HostFolder() / "shared" / "ui");
    LogCapture log;
    InitializeFromFolder();
    auto again = AssetBundleManager::LoadAssetBundle("shared/ui");
    ASSERT_TRUE(WaitUntilDone(again));
    EXPECT_FALSE(again->Result().Failed()) << again->Result().Error.value_or("");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Loading \"shared/ui\" from cache? True hash:"));
}

// ----- Checksums and names from outside -----

TEST_F(AssetBundleTest, ABundleThatFailsItsChecksumIsRefusedAndNeverFetchedAgain) {
    FakeHost host;
    auto season = Season();
    // Flipping the lowest bit gives a value that is certain to differ from the real checksum.
    season[0].claimedChecksum = AssetBundleChecksum::Compute(season[0].bytes) ^ 1u;
    host.Publish(season);
    AssetBundleManager::Initialize(kCdn);
    ASSERT_TRUE(Engine::Runtime::StepUntil([] { return AssetBundleManager::Manifest() != nullptr; }, 10));

    LogCapture log;
    auto ui = AssetBundleManager::LoadAssetBundle("shared/ui");
    ASSERT_TRUE(WaitUntilDone(ui));
    EXPECT_TRUE(ui->Result().Failed());
    EXPECT_EQ(ui->Result().ErrorCode, -1);
    EXPECT_EQ(ui->Result().Bundle, nullptr);
    ASSERT_TRUE(ui->Result().Error.has_value());
    EXPECT_NE(
        ui->Result().Error->find("Checksum mismatch for asset bundle https://cdn.example/android/shared/ui"),
        std::string::npos);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error,
                     "Failed downloading bundle shared/ui from https://cdn.example/android/shared/ui: "
                     "Checksum mismatch"));
    // The refused bytes must not enter the cache, or a later run could be served from there.
    EXPECT_FALSE(AssetBundleCache::IsVersionCached(ui->BundleUrl(), season[0].Hash()));

    // A bundle that has failed is not tried again: the second request gives null and logs the
    // stored reason, and the request count below stays at 1.
    EXPECT_EQ(AssetBundleManager::LoadAssetBundle("shared/ui"), nullptr);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Failed to GetLoadedAssetBundle. Reason: Checksum mismatch"));
    EXPECT_EQ(host.Requests("shared/ui"), 1);
}

TEST_F(AssetBundleTest, ABundleWhoseChecksumFailsDoesNotFailTheBundlesThatNeedIt) {
    auto season = Season();
    season[1].claimedChecksum = 7;
    PublishToFolder(season);
    InitializeFromFolder();

    auto winter = AssetBundleManager::LoadAssetBundle("season/winter");
    ASSERT_TRUE(WaitUntilDone(winter));
    // The failed checksum of shared/sfx does not reach season/winter; it shows only when
    // shared/sfx is asked for by itself, as on the next line.
    EXPECT_FALSE(winter->Result().Failed());
    EXPECT_EQ(AssetBundleManager::LoadAssetBundle("shared/sfx"), nullptr);
}

TEST_F(AssetBundleTest, RequestedNamesThatWouldLeaveTheHostFolderAreRefused) {
    PublishToFolder(Season());
    // A readable bundle placed just outside the platform folder, so "../secret" names something
    // that exists and only the name check keeps it from loading.
    Write(root / "host" / "secret", BundleFile({{"key", "do not serve"}}));
    InitializeFromFolder();

    // These cover climbing out at the start, climbing out from a subfolder, an absolute path,
    // backslashes and an empty part.
    for (const std::string name :
         {"../secret", "season/../../secret", "/etc/passwd", "season\\..\\x", "season//x"}) {
        SCOPED_TRACE(name);
        auto operation = AssetBundleManager::LoadAssetBundle(name);
        // A refused name still gives an operation, one that ends as failed and carries the reason,
        // unlike a bundle that failed before, for which null is returned.
        ASSERT_TRUE(WaitUntilDone(operation));
        EXPECT_TRUE(operation->Result().Failed());
        EXPECT_EQ(operation->Result().Bundle, nullptr);
        EXPECT_EQ(operation->Result().Error, AssetBundlePaths::Refusal(name).value() + ".");
    }
}

TEST_F(AssetBundleTest, AManifestListingANameThatLeavesTheFolderIsRefusedAndFailsEveryBundle) {
    auto season = Season();
    // One bad name among good ones is enough to have the whole manifest refused.
    season.push_back({"../secret", BundleFile({}), {}, {}});
    Write(HostFolder() / "android", ManifestFile(season));
    AssetBundleManager::Initialize();
    // The manifest never becomes available here, so its absence cannot be waited on. Instead the
    // loop asks for the manifest's own bundle, which gives null once it has failed.
    ASSERT_TRUE(Engine::Runtime::StepUntil(
        [] { return AssetBundleManager::LoadAssetBundle("android") == nullptr; }, 10));

    auto winter = AssetBundleManager::LoadAssetBundle("season/winter");
    ASSERT_NE(winter, nullptr);
    // Even a properly listed bundle fails, at once and with the manifest's reason, because no list
    // can be relied on.
    EXPECT_TRUE(winter->IsDone());
    EXPECT_EQ(
        winter->Result().Error,
        "The asset bundle manifest is refused: The asset bundle name \"../secret\" leaves its folder or has "
        "an empty part.");
}

TEST_F(AssetBundleTest, ANameTheManifestDoesNotListFailsWithTheReason) {
    PublishToFolder(Season());
    // The file is present in the host folder, which shows that the manifest and not the folder
    // decides what may be loaded.
    Write(HostFolder() / "season" / "spring", BundleFile({}));
    InitializeFromFolder();

    auto spring = AssetBundleManager::LoadAssetBundle("season/spring");
    ASSERT_TRUE(WaitUntilDone(spring));
    EXPECT_EQ(spring->Result().Error, "The asset bundle \"season/spring\" is not listed in the manifest.");
}

struct NameCase {
    const char* name;
    bool safe;
};

// A name is judged part by part: "..hidden" passes because only a part that is exactly "." or ".."
// is refused. Empty parts, as in "a//b" and "a/", are refused as well, and so are backslashes,
// drive prefixes and line breaks.
TEST(AssetBundlePathsTest, OnlyRelativeNamesThatStayInsideTheirFolderAreSafe) {
    const NameCase cases[] = {
        {"season/winter", true}, {"android", true},     {"a.b/c-d_e", true},
        {"..hidden", true},      {"", false},           {"/abs", false},
        {"..", false},           {"../x", false},       {"a/../b", false},
        {"a/./b", false},        {"a//b", false},       {"a/", false},
        {"a\\b", false},         {"C:/windows", false}, {"a\nb", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AssetBundlePaths::IsSafeName(c.name), c.safe) << c.name;
}

// The reason needs to be only a piece of the exception's message, so the wording around it may
// change without breaking the test.
struct ManifestCase {
    const char* description;
    std::string text;
    const char* reason;
};

TEST(AssetBundleManifestTest, MalformedManifestsAreRefusedSayingWhy) {
    // Makes an entry with a valid hash and checksum, so that a case built from it is wrong in one
    // respect only. The second argument is the dependency list as raw JSON.
    auto entry = [](const std::string& name, const std::string& dependencies = "[]") {
        return R"({"name":")" + name +
               R"(","hash":"0123456789abcdef0123456789ABCDEF","checksum":1,"dependencies":)" + dependencies +
               "}";
    };
    // Parse takes the manifest object itself, with "bundles" at the top, and not the bundle file
    // that ManifestFile wraps around it.
    auto list = [](const std::string& entries) { return R"({"bundles":[)" + entries + "]}"; };
    // Some values sit at a limit: 300 nested brackets pass the 256 allowed levels, and 4294967296
    // is one more than 32 bits can hold. In the cycle case a needs b, b needs c and c needs b, so
    // the message names b -> c -> b and leaves out a, which only leads into the loop.
    const ManifestCase cases[] = {
        {"not JSON", "{", "it is not valid JSON"},
        {"nested too deep", R"({"bundles":[)" + std::string(300, '[') + std::string(300, ']') + "]}",
         "deeper than 256 levels"},
        {"no bundle list", "{}", "it has no \"bundles\" array"},
        {"a bad hash", list(R"({"name":"a","hash":"12","checksum":1})"),
         "the hash of \"a\" is not 32 hexadecimal"},
        {"a negative checksum",
         list(R"({"name":"a","hash":"0123456789abcdef0123456789abcdef","checksum":-1})"),
         "the checksum of \"a\" is not a 32-bit unsigned number"},
        {"a checksum beyond 32 bits",
         list(R"({"name":"a","hash":"0123456789abcdef0123456789abcdef","checksum":4294967296})"),
         "the checksum of \"a\" is not a 32-bit unsigned number"},
        {"a name twice", list(entry("a") + "," + entry("a")), "the bundle \"a\" is listed twice"},
        {"an unlisted dependency", list(entry("a", R"(["b"])")),
         "the dependency \"b\" of \"a\" is not listed"},
        {"an absolute dependency", list(entry("a", R"(["/b"])")), "is an absolute path"},
        {"a cycle",
         list(entry("a", R"(["b"])") + "," + entry("b", R"(["c"])") + "," + entry("c", R"(["b"])")),
         "the dependencies form a cycle (b -> c -> b)"},
        {"a bundle needing itself", list(entry("a", R"(["a"])")), "the dependencies form a cycle (a -> a)"},
    };
    for (const auto& c : cases) {
        try {
            AssetBundleManifest::Parse(c.text);
            // Records the failure without leaving the loop, so the remaining cases are still
            // tried.
            ADD_FAILURE() << c.description << " was accepted";
        } catch (const Quorvane::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
                << c.description << ": " << e.what();
        }
    }
    // The dependency "b" is listed after "a", which needs it, so the order of entries is free.
    auto manifest = AssetBundleManifest::Parse(list(entry("a", R"(["b"])") + "," + entry("b")));
    // The entry spells half of its hash in capitals; it is printed back in lower case.
    EXPECT_EQ(manifest.GetAssetBundleHash("a").ToString(), "0123456789abcdef0123456789abcdef");
    // Asking for an unknown name gives an invalid hash and does not throw.
    EXPECT_FALSE(manifest.GetAssetBundleHash("missing").IsValid());
}

TEST(AssetBundleChecksumTest, IsTheStandardCrc32) {
    // The digits 1 to 9 are the customary check input for CRC-32 and this is the known result.
    // Other CRC-32 variants give another number, so the test fixes which one the manifest's
    // checksums must use.
    EXPECT_EQ(AssetBundleChecksum::Compute("123456789"), 0xCBF43926u);
    EXPECT_EQ(AssetBundleChecksum::Compute(""), 0u);
}

// ----- The manifest -----

TEST_F(AssetBundleTest, EachStartAsksForTheNextManifestVersionAndFallsBackOnceToTheStoredOne) {
    FakeHost host;
    const auto season = Season();
    host.Publish(season);
    const std::string manifestUrl = std::string(kCdnFolder) + "android";
    // Manifest versions are kept in the last word of the hash. Storing version 4 here and setting
    // the preference to 4 stands for an earlier successful start.
    AssetBundleCache::Store(manifestUrl, Hash128(0, 0, 0, 4), ManifestFile(season));
    Engine::PlayerPrefs::SetInt("manifestVersion", 4);
    host.offline = true;

    LogCapture log;
    AssetBundleManager::Initialize(kCdn);
    ASSERT_TRUE(Engine::Runtime::StepUntil([] { return AssetBundleManager::Manifest() != nullptr; }, 10));
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Loading \"android\" from cache? False"));
    EXPECT_EQ(host.Requests("android"), 1);  // version 5; version 4 came from the cache
    // The preference moves on only when a new version has arrived, so after this failed attempt at
    // 5 the next start asks for 5 again.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("manifestVersion"), 4);

    // The next start is online: version 5 is fetched, stored, and pushes version 4 out of the cache.
    AssetBundleManager::Reset();
    host.offline = false;
    AssetBundleManager::Initialize(kCdn);
    ASSERT_TRUE(Engine::Runtime::StepUntil([] { return AssetBundleManager::Manifest() != nullptr; }, 10));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("manifestVersion"), 5);
    EXPECT_TRUE(AssetBundleCache::IsVersionCached(manifestUrl, Hash128(0, 0, 0, 5)));
    EXPECT_FALSE(AssetBundleCache::IsVersionCached(manifestUrl, Hash128(0, 0, 0, 4)));
}

TEST_F(AssetBundleTest, AManifestThatFailsTwiceIsNotFetchedAgainInTheProcess) {
    FakeHost host;
    host.offline = true;
    Engine::PlayerPrefs::SetInt("manifestVersion", 2);
    AssetBundleManager::Initialize(kCdn);
    auto winter = AssetBundleManager::LoadAssetBundle("season/winter");
    ASSERT_TRUE(WaitUntilDone(winter));
    // The stored version is 2, so the first request is for version 3 and the second is the
    // fallback to 2, which is not in the cache either.
    EXPECT_EQ(host.Requests("android"), 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("manifestVersion"), 2);
    // A failed connection has the code -2, which counts as worth retrying, and the bundle that
    // needed the manifest takes it over.
    EXPECT_EQ(winter->Result().ErrorCode, -2);
    EXPECT_TRUE(winter->Result().CanRetry());

    LogCapture log;
    // Started again without a Reset, the manager still knows of the failure: it logs the stored
    // error and sends no request.
    AssetBundleManager::Initialize(kCdn);
    EXPECT_EQ(host.Requests("android"), 2);
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              (std::vector<std::string>{"Cannot connect to destination host"}));
}

TEST_F(AssetBundleTest, ABundleAskedForWhileTheManifestLoadsWaitsForIt) {
    FakeHost host;
    host.Publish(Season());
    host.Hold("android");
    AssetBundleManager::Initialize(kCdn);

    auto winter = AssetBundleManager::LoadAssetBundle("season/winter");
    // Without a manifest neither the hash nor the dependencies are known, so the caller gets a
    // stand-by operation that begins the real load later.
    auto waiting = std::dynamic_pointer_cast<WaitForManifestOperation>(winter);
    ASSERT_NE(waiting, nullptr);
    // Asking again during the wait shares the same operation, so the load is not queued twice.
    EXPECT_EQ(AssetBundleManager::LoadAssetBundle("season/winter"), winter);
    EXPECT_EQ(winter->BundleUrl(), "");
    Engine::Runtime::Step();
    EXPECT_FALSE(winter->IsDone());

    host.Release("android");
    ASSERT_TRUE(WaitUntilDone(winter));
    EXPECT_FALSE(winter->Result().Failed());
    EXPECT_EQ(winter->Result().Bundle->LoadAsset("assets/assetbundles/season/winter/title"), "Winter Fair");
    EXPECT_EQ(winter->BundleUrl(), "https://cdn.example/android/season/winter");
    ASSERT_NE(waiting->DeferredOperation(), nullptr);
    // Once the real load exists, later callers get it directly, while the first caller's waiting
    // operation passes on the same result. One bundle can thus be held through two different
    // operations.
    EXPECT_EQ(AssetBundleManager::LoadAssetBundle("season/winter"), waiting->DeferredOperation());
}

TEST_F(AssetBundleTest, ABundleWaitingForTheManifestEndsWithTheManifestsFailure) {
    FakeHost host;
    host.Hold("android");
    AssetBundleManager::Initialize(kCdn);
    auto winter = AssetBundleManager::LoadAssetBundle("season/winter");

    // Set before the release, because the manifest's name is no longer held afterwards. A further
    // request would otherwise be answered with a 404, as nothing is published, and not with a
    // connection error.
    host.offline = true;
    host.Release("android", FakeHost::NoConnection());
    ASSERT_TRUE(WaitUntilDone(winter));
    EXPECT_EQ(winter->Result().ErrorCode, -2);
    EXPECT_EQ(winter->Result().Error, "Cannot connect to destination host");
}

TEST_F(AssetBundleTest, BeforeInitializeNothingIsLoaded) {
    LogCapture log;
    // This gives null and not a failed operation, so callers have to check the pointer before they
    // use it.
    EXPECT_EQ(AssetBundleManager::LoadAssetBundle("season/winter"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Asset bundle manager not initialized"));
}

TEST_F(AssetBundleTest, TheCacheLogListsEveryRegistry) {
    PublishToFolder(Season());
    AssetBundleManager::SetCacheLogEnabled(true);
    InitializeFromFolder();
    // Created once the manifest is loaded, so the captured lines belong to the loading of
    // season/winter.
    LogCapture log;
    ASSERT_TRUE(WaitUntilDone(AssetBundleManager::LoadAssetBundle("season/winter")));

    const auto lines = log.Messages(Engine::LogType::Log);
    // Makes sure that stepping back five lines from the end stays inside the list.
    ASSERT_GE(lines.size(), 5u);
    // The registries are written out repeatedly while loading goes on; the last block of five
    // shows the final state, with progress and error empty. The manifest counts as a loaded bundle
    // under "android", and the shared bundles appear among the dependencies although they need
    // none themselves.
    const std::vector<std::string> last(lines.end() - 5, lines.end());
    EXPECT_EQ(last, (std::vector<std::string>{
                        ">loaded: android, season/winter, shared/sfx, shared/ui",
                        ">progress: ", ">error: ", ">dependencies: season/winter, shared/sfx, shared/ui",
                        ">----------------------------------"}));
}

TEST(AssetBundleLoadResultTest, OnlyNetworkErrorsAndTimeoutsAreWorthRetrying) {
    // -2 is a failed connection, 408 and 504 are the HTTP timeouts; a refused bundle (-1) or a
    // missing file (404) would fail the same way again.
    const std::pair<std::int64_t, bool> cases[] = {{-2, true},  {408, true},  {504, true},
                                                   {-1, false}, {404, false}, {0, false}};
    for (const auto& [code, retry] : cases) {
        AssetBundleLoadResult result(code, std::string("e"));
        EXPECT_EQ(result.CanRetry(), retry) << code;
        // The code alone decides: with code 0 the result is not failed even though an error text
        // is given.
        EXPECT_EQ(result.Failed(), code != 0) << code;
    }
}

// ----- Seasonal content -----

class WinterContent : public AssetBundleContent {
public:
    // The name is the part after "season/", so "winter" stands for the bundle season/winter.
    explicit WinterContent(const std::string& name = "winter") : AssetBundleContent(name) {}
};

TEST_F(AssetBundleTest, ContentLoadsItsSeasonBundleAndReportsCompletion) {
    PublishToFolder(Season());
    InitializeFromFolder();
    WinterContent content;
    int completions = 0;
    content.OnLoadComplete().Add([&] { ++completions; });

    content.Load();
    ASSERT_TRUE(Engine::Runtime::StepUntil([&] { return completions > 0; }, 20));
    // The content is already loaded, so this call must not report completion again; the step after
    // it gives a second report the chance to show up.
    content.Load();
    Engine::Runtime::Step();

    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(content.Loaded());
    // The root is the folder in front of the asset names inside the bundle, so adding "/title"
    // gives the full name that Season published.
    EXPECT_EQ(content.BundleRoot(), "assets/assetbundles/season/winter");
    EXPECT_EQ(content.Bundle()->LoadAsset(content.BundleRoot() + "/title"), "Winter Fair");
}

TEST_F(AssetBundleTest, ContentThatCannotLoadLogsTheFailure) {
    PublishToFolder(Season());
    {
        // The block ends this capture before the next one starts. The manager is not initialized
        // yet and returns no operation, so the message has neither a code nor an error text to
        // show.
        LogCapture log;
        WinterContent early;
        early.Load();
        Engine::Runtime::Step();
        EXPECT_TRUE(
            log.Contains(Engine::LogType::Error, "Failed loading AssetBundle content. ErrorCode:  Error: "));
    }
    InitializeFromFolder();
    LogCapture log;
    WinterContent autumn("autumn");
    autumn.Load();
    // The operation is checked for null first, since the condition may run before there is one.
    // Autumn is not among the published bundles, so the operation ends as failed.
    Engine::Runtime::StepUntil([&] { return autumn.LoadOperation() && autumn.LoadOperation()->IsDone(); },
                               20);
    // One more frame lets the content notice that its operation has ended and log the failure.
    Engine::Runtime::Step();
    EXPECT_FALSE(autumn.Loaded());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Failed loading AssetBundle content. ErrorCode: -1 Error: The asset bundle "
                             "\"season/autumn\" is not listed in the manifest."));
}

}  // namespace
