#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace Engine {

class GameObject;

/// Input played from a script: taps, presses, releases, drags, the back key, pause and resume, each
/// at a frame number, at screen pixels or at a named scene object. Every step goes through the same
/// calls as the window's input (`Input`, `Application::SetPaused`), at the start of its frame.
///
/// The format is a JSON array of event objects; docs/INPUT.md describes it. Bad input is a
/// FormatException naming the file and the index of the event (counted from 0).
class ScriptedInput {
public:
    /// Where a pointer step happens: fixed screen pixels, or the screen point of a scene object found
    /// by name when the step runs.
    struct Point {
        std::optional<Vector2> screen;
        std::string target;
    };
    enum class Action { Press, Move, Release, KeyDown, KeyUp, Pause, Resume };
    /// One primitive step; taps, drags and the back key expand into several.
    struct Step {
        int frame = 0;
        Action action = Action::Press;
        int finger = 0;
        Point point;
        /// For the moves of a drag: the share of the way from `point` to `to`.
        std::optional<Point> to;
        float share = 0;
        /// The index of the event in the file, for messages.
        int eventIndex = 0;
    };

    /// Reads and checks the file, and hooks the player to the start of every frame. An unreadable
    /// file is an IOException, bad content a FormatException.
    static std::unique_ptr<ScriptedInput> LoadFile(const std::filesystem::path& path);
    /// Checks the text (`sourceName` names it in messages); the player is not hooked yet.
    static std::unique_ptr<ScriptedInput> Parse(const std::string& text, const std::string& sourceName);

    /// Where a tap on the object lands: a screen element's centre as its canvas's camera shows it, any
    /// other object's position through the camera that draws it; pixels from the bottom left. None,
    /// with the reason in `error`, when no camera draws a world object.
    static std::optional<Vector2> ScreenPointOf(const GameObject& object, std::string& error);
    /// The same for the active scene object of the name; none when there is no such object.
    static std::optional<Vector2> ScreenPointOf(const std::string& name, std::string& error);

    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    /// Plays the steps due in each frame from now on, at the frame's input phase.
    void Attach();
    /// Stops playing.
    void Detach();
    /// Plays every step due up to the current frame (what the hook does each frame). A step whose
    /// frame has passed runs at the first frame that plays it.
    void FeedFrame();

    /// Whether every step has been played.
    bool Finished() const { return next >= steps.size(); }
    /// The frame of the last step (0 without steps).
    int LastFrame() const { return steps.empty() ? 0 : steps.back().frame; }
    const std::vector<Step>& Steps() const { return steps; }

private:
    ScriptedInput() = default;
    void Play(const Step& step);

    std::string source;
    std::vector<Step> steps;
    std::size_t next = 0;
    std::optional<EventToken> hook;
    // The resolved ends of the drags under way, by event index.
    std::map<int, std::pair<Vector2, Vector2>> dragPaths;
};

}  // namespace Engine
