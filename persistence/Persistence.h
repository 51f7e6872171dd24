#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/resources/PlayerPrefs.h"
#include "foundation/core/Exceptions.h"
#include "foundation/json/Json.h"
#include "foundation/json/SemanticVersion.h"
#include "foundation/threading/IMainThread.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "persistence/GameSaveFile.h"
#include "persistence/IPersistence.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/SaveTextLoader.h"
#include "persistence/TextPieceQueue.h"
#include "persistence/crypto/IStringCryptographer.h"
#include "persistence/crypto/StringCryptographer.h"
#include "persistence/migrations/IGameSaveMigration.h"
#include "persistence/records/GameSaveData.h"

namespace Quorvane::Persistence {

/// The owner of one save file: loads it (through SaveTextLoader, so a broken file is kept aside rather
/// than lost), migrates it on the main thread, and writes it encrypted through PersistenceFileManager,
/// whose one lock serialises every operation on the save folder.
///
/// The model is changed only on the main thread. A flush takes its snapshot (version stamp and JSON
/// text, written straight from the records by JsonTextWriter) on the main thread; one started elsewhere
/// encrypts and writes it on a worker. A snapshot that was overtaken by a newer write, an Overwrite or a
/// Delete is not written over it.
template <class T>
class Persistence : public IPersistence<T> {
public:
    class Builder;

    static constexpr const char* SettingsKey = "Settings";
    static constexpr const char* UserIdKey = "UserId";

    /// The application's version text is read here; every argument must be set.
    Persistence(std::unique_ptr<IGameSaveMigration<T>> gameSaveMigration,
                std::unique_ptr<Threading::IMainThread> mainThread,
                std::unique_ptr<IStringCryptographer> cryptographer, std::string saveFileName)
        : applicationVersion(Engine::Application::version()),
          saveFileName(std::move(saveFileName)),
          mainThread(std::move(mainThread)),
          cryptographer(std::move(cryptographer)),
          gameSaveMigration(std::move(gameSaveMigration)) {
        if (!this->gameSaveMigration)
            throw ArgumentNullException("gameSaveMigration");
        if (!this->mainThread)
            throw ArgumentNullException("mainThread");
        if (!this->cryptographer)
            throw ArgumentNullException("cryptographer");
    }
    Persistence(const Persistence&) = delete;
    Persistence& operator=(const Persistence&) = delete;

    Engine::Event<bool>& OnFlush() override { return onFlush; }

    std::shared_ptr<const FlushedText> FlushingText() const override {
        std::lock_guard lock(stateMutex);
        return flushingText;
    }

    std::shared_ptr<::Quorvane::Persistence::GameSaveFile<T>> GameSaveFile() const override {
        std::lock_guard lock(stateMutex);
        return gameSaveFile;
    }

    SemanticVersion LoadedVersion() const override {
        std::lock_guard lock(stateMutex);
        if (!gameSaveFile)
            Engine::Debug::LogError("Failed to get LoadedVersion. Reason: no game file loaded");
        return loadedVersion;
    }

    IGameSaveMigration<T>& GameSaveMigration() const override { return *gameSaveMigration; }
    const std::string& SaveFileName() const override { return saveFileName; }

    /// What the last load's migrations reported.
    std::vector<std::shared_ptr<const IMigrationInfo>> MigrationsInfo() const {
        std::lock_guard lock(stateMutex);
        return migrationsInfo;
    }

    Engine::Task<> Delete() override {
        SetGameSaveFile(nullptr);
        try {
            std::lock_guard lock(writeMutex);
            // Snapshots taken before now must not bring the file back.
            lastWrittenSnapshot = ++snapshotCounter;
            KeepNewerSaveAside();
            PersistenceFileManager::Delete(saveFileName);
            return Engine::Task<>::CompletedTask();
        } catch (...) {
            return Engine::Task<>::FromException(std::current_exception());
        }
    }

    Engine::Task<> Flush(bool forceUpload) override {
        Engine::Task<> preferences = SavePreferences();
        Engine::Task<> write = Engine::Task<>::CompletedTask();
        if (mainThread->IsOnMainThread()) {
            write = FlushOnThisThread(forceUpload);
        } else {
            Engine::Task<std::optional<Snapshot>> snapshotting = TakeSnapshotOnMainThread();
            std::optional<Snapshot> snapshot = co_await snapshotting;
            // Continues on the main thread, which completed the snapshot.
            if (snapshot) {
                write = WriteSaveToDiskOnWorker(std::move(*snapshot));
                RaiseOnFlush(forceUpload);
            }
        }

        std::exception_ptr failure;
        try {
            co_await preferences;
        } catch (...) {
            failure = std::current_exception();
        }
        try {
            co_await write;
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
        if (failure)
            std::rethrow_exception(failure);
    }

    std::string GetLastKnownUserId() const override {
        try {
            return Engine::PlayerPrefs::GetString(UserIdKey);
        } catch (const std::exception& e) {
            Engine::Debug::LogError("GetKnownUserId can only be called from the main thread");
            Engine::Debug::LogException(e);
            return {};
        }
    }

    Engine::Task<> Load(SemanticVersion targetVersion, bool skipMigration) override {
        if (loadingGameSaveFile.exchange(true)) {
            throw InvalidOperationException("GameSaveFile<" + Json::Detail::TypeNameOf<T>() +
                                            "> is being loaded.");
        }
        Engine::Task<GameSaveLoadResult<T>> loading =
            LoadSaveFile(saveFileName, skipMigration, targetVersion);
        std::optional<GameSaveLoadResult<T>> result;
        std::exception_ptr failure;
        try {
            result.emplace(co_await loading);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            loadingGameSaveFile = false;
            std::rethrow_exception(failure);
        }
        {
            std::lock_guard lock(stateMutex);
            gameSaveFile = result->SaveFile();
            loadedVersion = result->Version();
            migrationsInfo = result->MigrationsInfo();
            if (!gameSaveFile) {
                // Nothing is written: the new save reaches the disk with the next flush.
                gameSaveFile = std::make_shared<::Quorvane::Persistence::GameSaveFile<T>>();
                gameSaveFile->Model()->UpdateVersion(applicationVersion);
            }
        }
        {
            // This version drops what it does not know of a newer save: the file is kept before it is
            // first written over.
            const SemanticVersion stored = result->SaveFile() ? result->SaveFile()->Model()->LoadedVersion()
                                                              : SemanticVersion::ZeroVersion;
            std::lock_guard lock(writeMutex);
            newerSaveVersion.reset();
            if (applicationVersion < stored)
                newerSaveVersion = stored;
        }
        loadingGameSaveFile = false;
    }

    Engine::Task<GameSaveLoadResult<T>> LoadSaveFile(std::string file, bool skipMigration,
                                                     SemanticVersion targetVersion) override {
        std::unique_ptr<::Quorvane::Persistence::GameSaveFile<T>> loaded;
        const SaveTextLoadResult text = ReadSaveText(file, loaded);
        if (!loaded || skipMigration)
            co_return GameSaveLoadResult<T>(std::move(loaded), targetVersion, {});

        Engine::Task<MigrationResult<T>> migrating =
            MigrateOnMainThread(*text.Json, loaded->TakeModel(), targetVersion);
        MigrationResult<T> migrated = co_await migrating;
        loaded->SetMigratedModel(std::move(migrated.GameSave));
        co_return GameSaveLoadResult<T>(std::move(loaded), migrated.LoadedVersion,
                                        std::move(migrated.MigrationsInfo));
    }

    Engine::Task<> Overwrite(std::shared_ptr<::Quorvane::Persistence::GameSaveFile<T>> file) override {
        if (!file) {
            Engine::Debug::LogException(ArgumentNullException("gameSaveFile"));
            return Engine::Task<>::CompletedTask();
        }
        // While the new file is written no flush writes the old one.
        SetGameSaveFile(nullptr);
        Engine::Task<> write;
        try {
            write = WriteSaveToDisk(Snapshot{++snapshotCounter, JsonTextWriter::Write(*file)});
        } catch (...) {
            return Engine::Task<>::FromException(std::current_exception());
        }
        if (!write.IsFaulted())
            SetGameSaveFile(std::move(file));
        return write;
    }

    void UpdateLastUsedUserId(const std::string& userId) override {
        Engine::PlayerPrefs::SetString(UserIdKey, userId);
    }

    ::Quorvane::Persistence::JsonFormatting JsonFormatting() const override {
        return ::Quorvane::Persistence::JsonFormatting::None;
    }

    /// Whether the text is plain JSON (its first character is "{" or "["), which is read without
    /// decryption.
    static bool IsValidJson(std::string_view text) { return SaveTextLoader::IsValidJson(text); }

protected:
    std::optional<std::string> SettingsText() const override {
        const std::optional<std::string> stored = Engine::PlayerPrefs::GetJsonText(SettingsKey);
        if (!stored)
            return std::nullopt;
        if (!stored->starts_with('"')) {
            // Options are stored as a JSON text; any other value is kept aside as it stands.
            const char first = stored->empty() ? ' ' : stored->front();
            const char* kind = first == '{'                   ? "an object"
                               : first == '['                 ? "an array"
                               : first == 't' || first == 'f' ? "a boolean"
                               : first == 'n'                 ? "null"
                                                              : "a number";
            KeepUnreadableSettingsAside(*stored, std::string("the stored value is ") + kind + ", not a text");
            return std::nullopt;
        }
        return Engine::PlayerPrefs::GetString(SettingsKey);
    }
    void SetSettingsText(const std::string& json) override {
        Engine::PlayerPrefs::SetString(SettingsKey, json);
    }
    void KeepUnreadableSettingsAside(const std::string& text, const std::string& reason) const override {
        std::string kept;
        try {
            kept = PersistenceFileManager::WriteAside(SettingsKey, ".broken-", text);
        } catch (const std::exception& e) {
            Engine::Debug::LogWarning("The player options could not be read (" + reason +
                                      "); the defaults are used, and the stored text stays under \"" +
                                      SettingsKey + "\" as it could not be kept aside: " + e.what());
            return;
        }
        Engine::PlayerPrefs::DeleteKey(SettingsKey);
        Engine::Debug::LogWarning("The player options could not be read (" + reason +
                                  "); the defaults are used and the stored text was kept as '" + kept +
                                  "' in the save folder.");
    }

private:
    /// The compact JSON text of the save at one moment, numbered in the order the moments were taken.
    struct Snapshot {
        std::uint64_t sequence = 0;
        std::string text;
    };

    /// How much of the text a flush on the main thread writes before the writing thread takes it.
    static constexpr std::size_t SnapshotPieceBytes = 128 * 1024;

    struct MigrationCall {
        std::string json;
        std::unique_ptr<T> model;
        SemanticVersion targetVersion;
        std::optional<MigrationResult<T>> result;
    };

    void SetGameSaveFile(std::shared_ptr<::Quorvane::Persistence::GameSaveFile<T>> file) {
        std::lock_guard lock(stateMutex);
        gameSaveFile = std::move(file);
    }

    /// Reads the save's text and the file it holds; a broken file is kept aside by the loader.
    SaveTextLoadResult ReadSaveText(const std::string& file,
                                    std::unique_ptr<::Quorvane::Persistence::GameSaveFile<T>>& loaded) const {
        SaveTextLoader loader(*cryptographer);
        SaveTextLoadResult text = loader.Load(file, [&](const std::string& json) {
            loaded = DeserializeSaveFile(json);
            return loaded != nullptr;
        });
        if (!text.Json)
            loaded.reset();
        return text;
    }

    /// The file a JSON text holds; null for the text "null". Throws FormatException for a text that does
    /// not fit the records, names an unregistered "$type", or holds no model.
    static std::unique_ptr<::Quorvane::Persistence::GameSaveFile<T>> DeserializeSaveFile(
        const std::string& text) {
        const Json::Value json = Json::Parse(text);
        if (json.is_null())
            return nullptr;
        auto file = std::make_unique<::Quorvane::Persistence::GameSaveFile<T>>(
            Json::FromJson<::Quorvane::Persistence::GameSaveFile<T>>(json));
        if (!file->Model())
            throw FormatException("The save file holds no \"model\".");
        return file;
    }

    Engine::Task<> SavePreferences() {
        return mainThread->ScheduleTask([] { Engine::PlayerPrefs::Save(); });
    }

    /// On the main thread: stamps the loaded model and takes its JSON text; none without a loaded save.
    std::optional<Snapshot> TakeSnapshot() {
        auto file = GameSaveFile();
        if (!file)
            return std::nullopt;
        file->Model()->UpdateVersion(applicationVersion);
        return Snapshot{++snapshotCounter, JsonTextWriter::Write(*file)};
    }

    Engine::Task<std::optional<Snapshot>> TakeSnapshotOnMainThread() {
        auto snapshot = std::make_shared<std::optional<Snapshot>>();
        Engine::Task<> taken = mainThread->ScheduleTask([this, snapshot] { *snapshot = TakeSnapshot(); });
        return Then(std::move(taken), std::move(snapshot));
    }

    static Engine::Task<std::optional<Snapshot>> Then(Engine::Task<> taken,
                                                      std::shared_ptr<std::optional<Snapshot>> snapshot) {
        co_await taken;
        co_return std::move(*snapshot);
    }

    Engine::Task<MigrationResult<T>> MigrateOnMainThread(std::string json, std::unique_ptr<T> model,
                                                         SemanticVersion targetVersion) {
        auto call = std::make_shared<MigrationCall>();
        call->json = std::move(json);
        call->model = std::move(model);
        call->targetVersion = targetVersion;
        Engine::Task<> ran = mainThread->ScheduleTask([this, call] {
            call->result.emplace(
                gameSaveMigration->Migrate(call->json, std::move(call->model), call->targetVersion));
        });
        return ResultOf(std::move(ran), std::move(call));
    }

    static Engine::Task<MigrationResult<T>> ResultOf(Engine::Task<> ran,
                                                     std::shared_ptr<MigrationCall> call) {
        co_await ran;
        co_return std::move(*call->result);
    }

    /// Encrypts the snapshot and writes it, unless a newer snapshot, an Overwrite or a
    /// Delete already reached the file. A failed write (a full disk, any I/O error) faults the task and
    /// leaves the previous file.
    Engine::Task<> WriteSaveToDisk(Snapshot snapshot) {
        try {
            WriteEncrypted(snapshot.sequence, snapshot.text);
            return Engine::Task<>::CompletedTask();
        } catch (...) {
            return Engine::Task<>::FromException(std::current_exception());
        }
    }

    /// WriteEncrypted of a text in one piece.
    void WriteEncrypted(std::uint64_t sequence, std::string_view text) {
        WriteEncrypted(sequence, OnePiece(text));
    }

    /// Writes the snapshot numbered `sequence` whose JSON text the pieces join into, unless a newer
    /// snapshot, an Overwrite or a Delete already reached the file. Each piece is encrypted as it comes
    /// and the disk takes the cipher text while the next piece is made; neither text is held whole.
    /// Throws what the write or the pieces threw, the previous file left as it was.
    void WriteEncrypted(std::uint64_t sequence, const IStringCryptographer::TextPieces& pieces) {
        std::lock_guard lock(writeMutex);
        if (sequence < lastWrittenSnapshot)
            return;
        KeepNewerSaveAside();
        PersistenceFileManager::WriteAllTextFrom(saveFileName,
                                                 [&](const PersistenceFileManager::TextSink& sink) {
                                                     cryptographer->EncryptPiecesTo(pieces, sink);
                                                 });
        lastWrittenSnapshot = sequence;
    }

    /// A flush entered on the main thread: stamps the model and writes its JSON text here, while a
    /// thread of the flush's own encrypts each piece of the text as it is made and writes it to the
    /// disk. OnFlush is raised once that write has ended, so the file is on disk when its handlers run
    /// and when this returns.
    Engine::Task<> FlushOnThisThread(bool forceUpload) {
        auto file = GameSaveFile();
        if (!file)
            return Engine::Task<>::CompletedTask();
        file->Model()->UpdateVersion(applicationVersion);
        const std::uint64_t sequence = ++snapshotCounter;
        TextPieceQueue queue;
        std::exception_ptr writeFailure;
        // The thread starts with the second piece: a save whose text is one piece is written here, as a
        // thread would cost more than it saves.
        std::optional<std::thread> writer;
        auto startWriter = [&] {
            writer.emplace([&] {
                try {
                    TextPieceQueue::Piece current;
                    WriteEncrypted(sequence, [&](std::string_view& piece) {
                        if (!queue.Pop(current))
                            return false;
                        piece = *current;
                        return true;
                    });
                } catch (...) {
                    writeFailure = std::current_exception();
                }
                queue.Stop();
            });
        };
        auto text = std::make_shared<FlushedText>();
        TextPieceQueue::Piece first;
        try {
            JsonTextWriter::WriteInPieces(*file, SnapshotPieceBytes, [&](std::string&& written) {
                auto piece = std::make_shared<const std::string>(std::move(written));
                text->Add(piece);
                if (!first) {
                    first = piece;
                    return;
                }
                if (!writer) {
                    queue.Push(first);
                    startWriter();
                }
                queue.Push(std::move(piece));
            });
        } catch (...) {
            if (writer) {
                queue.Abandon();
                writer->join();
            }
            return Engine::Task<>::FromException(std::current_exception());
        }
        if (writer) {
            queue.Close();
            writer->join();
        } else if (first) {
            try {
                WriteEncrypted(sequence, *first);
            } catch (...) {
                writeFailure = std::current_exception();
            }
        }
        // Raised whether or not the write succeeded: the flush's text stands either way.
        RaiseOnFlushWithText(forceUpload, *file, std::move(text));
        if (writeFailure)
            return Engine::Task<>::FromException(writeFailure);
        return Engine::Task<>::CompletedTask();
    }

    /// Raises OnFlush with the flush's text on offer to its handlers, when the span of the model in it
    /// is certain.
    void RaiseOnFlushWithText(bool forceUpload, const ::Quorvane::Persistence::GameSaveFile<T>& file,
                              std::shared_ptr<FlushedText> text) {
        static constexpr std::string_view Before = "{\"model\":";
        const std::string after = file.Metadata()
                                      ? ",\"metadata\":" + JsonTextWriter::Write(*file.Metadata()) + "}"
                                      : std::string("}");
        if (text->StartsWith(Before) && text->EndsWith(after)) {
            text->SetModelSpan(Before.size(), after.size());
            std::lock_guard lock(stateMutex);
            flushingText = std::move(text);
        }
        RaiseOnFlush(forceUpload);
        std::lock_guard lock(stateMutex);
        flushingText.reset();
    }

    /// Holding writeMutex: when the loaded save was written by a newer version, copies its file to
    /// "<name>.from-<version>-<time>" and logs a warning, once. Throws IOException when the copy fails, so
    /// the file is not written over.
    void KeepNewerSaveAside() {
        if (!newerSaveVersion)
            return;
        if (PersistenceFileManager::Exists(saveFileName)) {
            const std::string kept = PersistenceFileManager::CopyAside(
                saveFileName, ".from-" + newerSaveVersion->ToString() + "-");
            Engine::Debug::LogWarning("The save was written by version " + newerSaveVersion->ToString() +
                                      ", newer than this " + applicationVersion.ToString() +
                                      ", which leaves out what it does not know; the file was kept as '" +
                                      kept + "' before it is written over.");
        }
        newerSaveVersion.reset();
    }

    Engine::Task<> WriteSaveToDiskOnWorker(Snapshot snapshot) {
        auto pending = std::make_shared<Snapshot>(std::move(snapshot));
        return Threading::TaskRunner::Instance().Run(
            [this, pending]() { return WriteSaveToDisk(std::move(*pending)); });
    }

    void RaiseOnFlush(bool forceUpload) {
        try {
            onFlush.Invoke(forceUpload);
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
    }

    Engine::Event<bool> onFlush;
    std::shared_ptr<::Quorvane::Persistence::GameSaveFile<T>> gameSaveFile;
    /// The text of the flush whose OnFlush is being raised; guarded by stateMutex.
    std::shared_ptr<const FlushedText> flushingText;
    const SemanticVersion applicationVersion;
    SemanticVersion loadedVersion;
    std::vector<std::shared_ptr<const IMigrationInfo>> migrationsInfo;
    const std::string saveFileName;
    const std::unique_ptr<Threading::IMainThread> mainThread;
    const std::unique_ptr<IStringCryptographer> cryptographer;
    const std::unique_ptr<IGameSaveMigration<T>> gameSaveMigration;
    std::atomic<bool> loadingGameSaveFile = false;
    /// Guards gameSaveFile, loadedVersion and migrationsInfo, which loads on workers set.
    mutable std::mutex stateMutex;
    /// Orders the writes of snapshots; taken before the file lock, never while holding it.
    std::mutex writeMutex;
    std::atomic<std::uint64_t> snapshotCounter = 0;
    std::uint64_t lastWrittenSnapshot = 0;
    /// The version of a loaded save newer than this application, until its file has been kept aside;
    /// guarded by writeMutex.
    std::optional<SemanticVersion> newerSaveVersion;
};

/// Assembles a persistence: migrations and cryptography are required; the main thread is always the
/// process's dispatcher and the file name always "ActiveSave.json".
template <class T>
class Persistence<T>::Builder {
public:
    static constexpr const char* DefaultFileName = "ActiveSave.json";

    /// The migrations every load runs.
    Builder& WithMigrations(std::unique_ptr<IGameSaveMigration<T>> migration) {
        gameSaveMigration = std::move(migration);
        return *this;
    }
    /// Encrypts the save with the save key (StringCryptographer).
    Builder& WithCryptography() {
        cryptographer = std::make_unique<StringCryptographer>();
        return *this;
    }
    /// Creates the persistence from what was set; the builder is spent. Throws InvalidOperationException
    /// when the migrations or the cryptography were not set.
    template <class TPersistence = Persistence<T>>
    std::unique_ptr<TPersistence> Build() {
        Validate();
        return std::make_unique<TPersistence>(std::move(gameSaveMigration), std::move(mainThread),
                                              std::move(cryptographer), std::move(gameSaveFileName));
    }

private:
    void Validate() {
        if (!gameSaveMigration)
            throw InvalidOperationException("Migrations not defined.");
        if (!cryptographer)
            throw InvalidOperationException("Persistence cryptography mode not defined.");
        if (!mainThread)
            mainThread = std::make_unique<Threading::MainThreadWrapper>();
        if (gameSaveFileName.empty())
            gameSaveFileName = DefaultFileName;
    }

    std::unique_ptr<IGameSaveMigration<T>> gameSaveMigration;
    std::unique_ptr<IStringCryptographer> cryptographer;
    std::string gameSaveFileName;
    std::unique_ptr<Threading::IMainThread> mainThread;
};

extern template class Persistence<GameSaveData>;

}  // namespace Quorvane::Persistence

/// The game's persistence of GameSaveData. Registers the save's record types when made.
class Persistence final : public Quorvane::Persistence::Persistence<GameSaveData> {
public:
    Persistence(std::unique_ptr<Quorvane::Persistence::IGameSaveMigration<GameSaveData>> gameSaveMigration,
                std::unique_ptr<Quorvane::Threading::IMainThread> mainThread,
                std::unique_ptr<Quorvane::Persistence::IStringCryptographer> cryptographer,
                std::string saveFileName);
};
