#pragma once

#include <memory>
#include <string>
#include <utility>

namespace Engine {

/// A sound asset. No sample data exists: a clip is a name and a length, which is all that playback
/// timing needs; a desktop output may turn it into a tone.
class AudioClip {
public:
    AudioClip(std::string name, float length) : name(std::move(name)), length(length < 0 ? 0 : length) {}

    static std::shared_ptr<AudioClip> Create(std::string name, float length) {
        return std::make_shared<AudioClip>(std::move(name), length);
    }

    const std::string& Name() const { return name; }
    /// Seconds of one play-through.
    float Length() const { return length; }

private:
    std::string name;
    float length;
};

}  // namespace Engine
