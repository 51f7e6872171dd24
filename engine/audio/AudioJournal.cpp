/*
 * Keeps a bounded queue of audio entries in one shared journal; recording and changing the
 * capacity both trim it from the oldest end.
 */
#include "engine/audio/AudioJournal.h"

namespace Engine {
namespace {
struct Journal {
    std::deque<AudioJournalEntry> entries;
    std::size_t capacity = 10000;
};
// Built on first use, so it is ready even when called during static initialisation.
Journal& J() {
    static Journal journal;
    return journal;
}
void Trim() {
    auto& j = J();
    // A loop, since a lowered capacity can drop many entries at once; capacity 0 keeps none.
    while (j.entries.size() > j.capacity)
        j.entries.pop_front();
}
}  // namespace

void AudioJournal::Record(AudioJournalEntry entry) {
    J().entries.push_back(std::move(entry));
    Trim();
}

const std::deque<AudioJournalEntry>& AudioJournal::Entries() {
    return J().entries;
}

std::vector<std::string> AudioJournal::PlayedClips() {
    std::vector<std::string> clips;
    for (const auto& entry : J().entries) {
        if (entry.kind != AudioJournalEntry::Kind::Stop)
            clips.push_back(entry.clip);
    }
    return clips;
}

void AudioJournal::Clear() {
    J().entries.clear();
}

void AudioJournal::SetCapacity(std::size_t capacity) {
    J().capacity = capacity;
    Trim();
}

}  // namespace Engine
