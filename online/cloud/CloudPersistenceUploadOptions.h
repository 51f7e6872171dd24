#pragma once

/// The switches of one upload; all off by default.
struct CloudPersistenceUploadOptions {
    bool IgnoreCooldown = false;
    /// Read by no check.
    bool IgnoreWaitForDownloadFirst = false;
    bool IgnoreConflict = false;

    static CloudPersistenceUploadOptions IgnoreAll() { return {true, true, true}; }
};
