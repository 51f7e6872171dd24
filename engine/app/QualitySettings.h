#pragma once

namespace Engine {

/// Vertical sync and the display's sleep timeout.
class QualitySettings {
public:
    static constexpr int NeverSleep = -1;
    static int vSyncCount() { return vSync; }
    static void SetVSyncCount(int value) { vSync = value; }
    /// Seconds of no input before the display may sleep; NeverSleep keeps it awake.
    static int sleepTimeout() { return sleep; }
    static void SetSleepTimeout(int value) { sleep = value; }

private:
    static inline int vSync = 1;
    static inline int sleep = NeverSleep;
};

}  // namespace Engine
