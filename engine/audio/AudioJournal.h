#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace Engine {

/// One thing an audio source did.
struct AudioJournalEntry {
    enum class Kind { Play, PlayOneShot, Stop };
    Kind kind = Kind::Play;
    int frame = 0;
    /// Real seconds since start-up.
    double time = 0;
    std::int64_t sourceId = 0;
    /// The name of the source's scene object.
    std::string source;
    /// Empty for a stop.
    std::string clip;
    float volume = 1;
    /// The source's pitch when the entry was made.
    float pitch = 1;
    bool loop = false;
    /// The mixer bus the source outputs to; empty when none.
    std::string group;
};

/// What every audio source played and stopped, newest last, so tests and headless runs can tell
/// what would have been heard. Keeps the latest entries up to its capacity. Main thread only.
class AudioJournal {
public:
    static void Record(AudioJournalEntry entry);
    static const std::deque<AudioJournalEntry>& Entries();
    /// The clip names of the play and one-shot entries, oldest first.
    static std::vector<std::string> PlayedClips();
    static void Clear();
    /// The most entries kept (10000 unless changed); older ones are dropped.
    static void SetCapacity(std::size_t capacity);
};

}  // namespace Engine
