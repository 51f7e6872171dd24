#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "foundation/json/SemanticVersion.h"

namespace Quorvane::Persistence {

/// What every save model shares: its identity, its creation time and the application versions that wrote
/// it. A derived model reads through SaveRecordReading so that LoadedVersion is set after reading.
class BaseSaveData {
public:
    virtual ~BaseSaveData() = 0;

    /// Identity of the save, 32 lower-case hexadecimal digits; kept for the save's whole life.
    std::string Id;
    /// When the save was first made, in the binary date-time form (UTC).
    std::int64_t CreatedAt = 0;

    /// The application version that last wrote the save.
    const SemanticVersion& Version() const { return version; }
    /// Every application version that has written the save, each once, in the order of first writing.
    const std::vector<SemanticVersion>& VersionHistory() const { return versionHistory; }
    /// The version the save held when it was read (0.0.0 for a save made in this run).
    const SemanticVersion& LoadedVersion() const { return loadedVersion; }

    /// Stamps the save as written by `newVersion`, adding it to the history unless it is there already.
    void UpdateVersion(const SemanticVersion& newVersion);
    /// Called once the record has been read: LoadedVersion takes the version read.
    void OnDeserialized();

    /// From now on new saves take their ids from a generator with this seed instead of the system's
    /// random source, so a scripted run writes the same save each time.
    static void SeedIds(std::uint64_t seed);

    VELMORA_JSON_RECORD(BaseSaveData, Id, CreatedAt, version, versionHistory)

protected:
    /// A new save: a fresh random id, the current time, no version history.
    BaseSaveData();
    BaseSaveData(const BaseSaveData&) = default;
    BaseSaveData(BaseSaveData&&) = default;
    BaseSaveData& operator=(const BaseSaveData&) = default;
    BaseSaveData& operator=(BaseSaveData&&) = default;

private:
    SemanticVersion version;
    std::vector<SemanticVersion> versionHistory;
    SemanticVersion loadedVersion;
};

}  // namespace Quorvane::Persistence
