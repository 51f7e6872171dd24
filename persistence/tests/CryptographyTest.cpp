/*
 * Covers the path from a key to readable settings: the AES cryptographer, the factory that picks
 * it, the JSON digest, and the loading of remote setting texts. The first tests need only objects
 * built on the spot, including the save file's cryptographer as a partner that must understand the
 * same format. The fixture tests write a settings asset and text files into a temporary resource
 * root, then load them all through a task or one at a time. Engine runtime, main thread and
 * resource root are process-wide state, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestSupport.h"
#include "foundation/threading/MainThread.h"
#include "persistence/crypto/CryptographicException.h"
#include "persistence/crypto/MD5Hash.h"
#include "persistence/crypto/SaveKeySetting.h"
#include "persistence/crypto/StringCryptographer.h"
#include "persistence/cryptography/AESCryptographer.h"
#include "persistence/cryptography/CryptographerFactory.h"
#include "persistence/cryptography/CryptographerSettings.h"
#include "persistence/framework/QuorvaneFrameworkSettings.h"
#include "persistence/framework/RemoteSettings.h"

using Quorvane::Cryptography::AESCryptographer;
using Quorvane::Cryptography::CryptographerFactory;
using Quorvane::Cryptography::CryptographerSettings;
using Quorvane::Cryptography::CryptographerType;
using Quorvane::Framework::QuorvaneFrameworkSettings;
using Texts = std::map<std::string, std::string>;

namespace {

// Has 32 characters, the length these tests use successfully; a 16-character key is refused
// further down.
constexpr const char* OtherKey = "AnotherKeyAnotherKeyAnotherKey12";

struct Chair {
    std::string name;
    int count = 0;
    VELMORA_JSON_RECORD(Chair, name, count)
};

/// A resource folder of the test's own, with the main thread of a fresh engine.
class FrameworkSettingsTest : public ::testing::Test {
protected:
    // The runtime is reset before the main thread is initialized again, so nothing queued by an
    // earlier test carries over. The old root is saved before it is replaced, since TearDown needs
    // it.
    void SetUp() override {
        Engine::Runtime::Reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Quorvane::Threading::MainThread::Initialize();
        previousRoot = Engine::Resources::Root();
        Engine::Resources::SetRoot(folder.Path());
    }
    // Puts the root back first, so later tests do not look into a folder that is deleted together
    // with the fixture.
    void TearDown() override {
        Engine::Resources::SetRoot(previousRoot);
        Quorvane::Threading::MainThread::ResetForTests();
        Engine::Runtime::Reset();
    }

    void WriteFrameworkSettings(const std::string& json) {
        folder.Write("Settings/QuorvaneFrameworkSettings.json", json);
    }

    // Drives the asynchronous load by stepping the engine by hand. The limit of ten frames turns a
    // load that never finishes into a test failure instead of a hang. No value means the load was
    // refused, which differs from an empty map.
    static std::optional<Texts> LoadAll() {
        auto task = Quorvane::Framework::RemoteSettings::LoadAllRemoteSettings();
        for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame)
            Engine::Runtime::Step();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    Testing::TempFolder folder;
    std::filesystem::path previousRoot;
};

}  // namespace

TEST(AESCryptographerTest, TextsComeBackUnchangedUnderAFreshIvEachTime) {
    AESCryptographer cryptographer(OtherKey);
    for (const std::string& text :
         std::vector<std::string>{"", "plain", "Crème brûlée 🍮", std::string(1000, 'x')}) {
        const std::string first = cryptographer.Encrypt(text);
        const std::string second = cryptographer.Encrypt(text);
        // Equal texts must give different ciphertexts; a reused IV would make both results
        // identical.
        EXPECT_NE(first, second) << text;
        EXPECT_EQ(cryptographer.Decrypt(first), text);
        EXPECT_EQ(cryptographer.Decrypt(second), text);
    }
    // 44 Base64 characters carry 32 bytes: a 16-byte IV plus one 16-byte block, because padding
    // adds a full block even to an empty text.
    EXPECT_EQ(cryptographer.Encrypt("").size(), 44u);
}

TEST(AESCryptographerTest, SharesTheSaveFilesFormatAndKeepsItsOwnKey) {
    const std::string saveKey = Quorvane::Persistence::SaveKeySetting::Resolve();
    AESCryptographer withSaveKey(saveKey);
    AESCryptographer withOtherKey(OtherKey);  // made later: must not take over the first one's key
    Quorvane::Persistence::StringCryptographer save;
    // Tried in both directions, so that neither side can merely read the other's output while
    // writing something different.
    EXPECT_EQ(withSaveKey.Decrypt(save.Encrypt("{\"a\":1}")), "{\"a\":1}");
    EXPECT_EQ(save.Decrypt(withSaveKey.Encrypt("{\"b\":2}")), "{\"b\":2}");
    // Under the wrong key the padding check fails, except for about one random IV in 256, whose garbage
    // happens to end like valid padding: the text itself never comes back.
    int refused = 0;
    for (int i = 0; i < 20; ++i) {
        try {
            EXPECT_NE(withOtherKey.Decrypt(withSaveKey.Encrypt("secret")), "secret");
        } catch (const Quorvane::Persistence::CryptographicException&) {
            ++refused;
        }
    }
    // About 20/256, or 0.08, of the twenty attempts are expected to slip past the padding check,
    // so a minimum of 15 refusals leaves ample room for chance.
    EXPECT_GE(refused, 15);
    // Text that is not Base64 fails before any decryption and so raises a different exception type
    // than a wrong key does.
    EXPECT_THROW(withSaveKey.Decrypt("not base64!"), Engine::FormatException);
}

TEST(AESCryptographerTest, AKeyOfTheWrongLengthIsRefusedWithoutEchoingIt) {
    try {
        AESCryptographer cryptographer("short-secret-key");
        FAIL() << "a 16-byte key was accepted";
    } catch (const Engine::ArgumentException& e) {
        // Exception texts tend to end up in logs, so the message must not contain the rejected
        // key.
        EXPECT_EQ(std::string(e.what()).find("short-secret-key"), std::string::npos) << e.what();
    }
}

TEST(CryptographerFactoryTest, MakesAnAesCryptographerOnlyForAes) {
    EXPECT_NE(
        dynamic_cast<AESCryptographer*>(CryptographerFactory::Create(CryptographerType::AES, OtherKey).get()),
        nullptr);
    EXPECT_EQ(CryptographerFactory::Create(CryptographerType::None, OtherKey), nullptr);
    // A number outside the handled types gives null instead of an exception, so callers of the
    // factory have to check the result.
    EXPECT_EQ(CryptographerFactory::Create(static_cast<CryptographerType>(3), OtherKey), nullptr);
}

TEST(CryptographerFactoryTest, DefaultSettingsUseAesUnderTheSaveKeyAndNeverWriteTheKey) {
    const CryptographerSettings defaults;
    EXPECT_EQ(defaults.Type(), CryptographerType::AES);
    auto cryptographer = CryptographerFactory::Create(defaults);
    ASSERT_NE(cryptographer, nullptr);
    Quorvane::Persistence::StringCryptographer save;
    // Reading a text written by the save cryptographer shows that settings without a key of their
    // own fall back to the save key.
    EXPECT_EQ(cryptographer->Decrypt(save.Encrypt("text")), "text");

    const std::string saveKey = Quorvane::Persistence::SaveKeySetting::Resolve();
    // Members at their default are left out when writing, so the fallback key never gets into the
    // JSON.
    EXPECT_EQ(Quorvane::Json::Serialize(defaults), "{}");
    const auto own = Quorvane::Json::Deserialize<CryptographerSettings>(std::string(R"({"type":0,"key":")") +
                                                                        OtherKey + "\"}");
    EXPECT_EQ(own.Key(), OtherKey);
    // The number -1 in the JSON stands for None, the type for which the factory returns null.
    EXPECT_EQ(Quorvane::Json::Deserialize<CryptographerSettings>(R"({"type":-1})").Type(),
              CryptographerType::None);
}

TEST(MD5HashTest, DigestsTheJsonTextOfTheInstance) {
    struct Case {
        Chair chair;
        const char* digest;
    };
    // Base64 of the MD5 digests of {"name":"chair","count":3} and {}.
    for (const Case& c :
         {Case{{"chair", 3}, "frCCEtSIXnSn2hy0OpAy7g=="}, Case{{}, "mZFLkyvTelC5g8XnyQrpOw=="}}) {
        // The default chair is written as {} because its members are left out, so the digest
        // depends on the JSON text and not on the object's memory.
        EXPECT_EQ(MD5Hash::GetMD5Hash(c.chair), c.digest) << Quorvane::Json::Serialize(c.chair);
    }
    // OfBytes hashes its argument directly, without the JSON step that GetMD5Hash goes through.
    EXPECT_EQ(MD5Hash::OfBytes(""), "1B2M2Y8AsgTpgAmY7PhCfg==");
}

TEST_F(FrameworkSettingsTest, TheShippedAssetHoldsTheDefaults) {
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    // Starts from values unlike the defaults, so the equality below shows that loading really
    // overwrote them.
    QuorvaneFrameworkSettings settings(false, false, "elsewhere/",
                                       CryptographerSettings(CryptographerType::None, ""));
    ASSERT_TRUE(QuorvaneFrameworkSettings::TryLoad(settings));
    EXPECT_EQ(settings, QuorvaneFrameworkSettings());
    EXPECT_TRUE(settings.MinifyJsons());
    EXPECT_TRUE(settings.EncryptSettings());
    EXPECT_EQ(settings.RemoteSettingsPath(), "Settings/Remote/");
    EXPECT_EQ(settings.CryptographerSettings().Type(), CryptographerType::AES);
}

TEST_F(FrameworkSettingsTest, MissingAssetLoadsNothingAndTheLoaderSaysWhy) {
    QuorvaneFrameworkSettings settings(false, false, "kept/", {});
    // On failure the output argument keeps its earlier content, which is why the path still reads
    // as before.
    EXPECT_FALSE(QuorvaneFrameworkSettings::TryLoadFromResources(settings));
    EXPECT_EQ(settings.RemoteSettingsPath(), "kept/");

    Testing::LogCapture log;
    EXPECT_EQ(LoadAll(), std::nullopt);
    EXPECT_EQ(Quorvane::Framework::RemoteSettings::LoadRemoteSettings("energy"), std::nullopt);
    // Two messages are expected, one from loading everything and one from loading a single text.
    EXPECT_EQ(log.Count(Engine::LogType::Error,
                        "Cannot load encrypted Remote Settings without QuorvaneFrameworkSettings."),
              2);
}

TEST_F(FrameworkSettingsTest, PathsInsideTheSettingsFolderAreRecognised) {
    const QuorvaneFrameworkSettings settings;
    struct Case {
        const char* path;
        bool inside;
    };
    // The remote folder is matched with its trailing slash and may sit deeper in the path:
    // "Assets/Settings/Remote/x" counts as inside, while "Settings/Remote" lacks the slash and
    // does not.
    for (const Case& c :
         {Case{"Settings/Remote/energy-settings", true}, Case{"Assets/Settings/Remote/x", true},
          Case{"Settings/Remote", false}, Case{"Settings/energy", false}, Case{"", false}}) {
        EXPECT_EQ(settings.IsPathFromRemoteSettings(c.path), c.inside) << c.path;
    }
}

TEST_F(FrameworkSettingsTest, LoadsEveryTextOfTheFolderDecryptedWhenEncryptionIsOn) {
    // Names neither the encryption switch nor the cipher type, so both take their defaults:
    // encryption on, with AES.
    WriteFrameworkSettings(std::string(R"({"remoteSettingsPath":"Enc/","cryptographerSettings":{"key":")") +
                           OtherKey + "\"}}");
    AESCryptographer cryptographer(OtherKey);
    folder.Write("Enc/energy.json", cryptographer.Encrypt(R"({"max":5})"));
    folder.Write("Enc/combo.json", cryptographer.Encrypt("{}"));
    // Results are keyed by file name without folder or extension, so Enc/energy.json appears as
    // "energy".
    EXPECT_EQ(LoadAll(), (Texts{{"combo", "{}"}, {"energy", R"({"max":5})"}}));
    EXPECT_EQ(Quorvane::Framework::RemoteSettings::LoadRemoteSettings("energy"), R"({"max":5})");
    // A missing text throws, whereas missing framework settings give an empty optional; callers
    // have to handle both.
    EXPECT_THROW(Quorvane::Framework::RemoteSettings::LoadRemoteSettings("absent"), Engine::IOException);
}

TEST_F(FrameworkSettingsTest, PlainTextsWhenEncryptionIsOffButSingleTextsAreAlwaysDecrypted) {
    WriteFrameworkSettings(std::string(R"({"encryptSettings":false,"remoteSettingsPath":"Plain/",)") +
                           R"("cryptographerSettings":{"key":")" + OtherKey + "\"}}");
    folder.Write("Plain/energy.json", R"({"max":5})");
    EXPECT_EQ(LoadAll(), (Texts{{"energy", R"({"max":5})"}}));
    // The single-text path ignores the encryption switch and tries to decrypt plain JSON, which is
    // not valid Base64.
    EXPECT_THROW(Quorvane::Framework::RemoteSettings::LoadRemoteSettings("energy"), Engine::FormatException);
}

TEST_F(FrameworkSettingsTest, AnUnknownCipherTypeFailsTheLoad) {
    WriteFrameworkSettings(R"({"remoteSettingsPath":"Enc/","cryptographerSettings":{"type":-1}})");
    folder.Write("Enc/energy.json", "text");
    auto task = Quorvane::Framework::RemoteSettings::LoadAllRemoteSettings();
    for (int frame = 0; frame < 10 && !task.IsCompleted(); ++frame)
        Engine::Runtime::Step();
    ASSERT_TRUE(task.IsCompleted());
    // A failed load still counts as completed; its exception is kept in the task and comes out
    // when the result is asked for.
    EXPECT_THROW(task.Result(), Engine::InvalidOperationException);
    EXPECT_THROW(Quorvane::Framework::RemoteSettings::LoadRemoteSettings("energy"),
                 Engine::InvalidOperationException);
}
