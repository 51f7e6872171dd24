/*
 * Plays a JSON list of input events into Input and Application, frame by frame. Parse checks the
 * events through EventReader and breaks them into small steps sorted by frame; once attached to
 * the runtime's input phase, FeedFrame plays the steps that are due. Positions given as object
 * names are looked up when a step plays, not when the text is parsed, so they follow the scene as
 * it is then. Badly formed events throw during parsing, while a step that fails in play is logged
 * and the following steps still run.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/camera/Camera.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/JsonDepthLimit.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

constexpr int kMaxFinger = 9;
constexpr int kDefaultDragFrames = 10;

// Reads and checks the fields of one event, and puts the source name and the event's index in
// front of every error. It keeps references to the source and the event, so it must not outlive
// them.
class EventReader {
public:
    EventReader(const std::string& source, int index, const Json& event)
        : source(source), index(index), event(event) {}

    // Never returns, so the checks below can go on to use a value right after the line that
    // rejects a bad one.
    [[noreturn]] void Fail(const std::string& message) const {
        throw FormatException(source + ": event " + std::to_string(index) + ": " + message);
    }

    // Both bounds are inclusive. An empty fallback makes the field required; a given fallback is
    // returned as it is, without the range check.
    int Int(const char* key, std::optional<int> fallback, int min, int max) const {
        if (!event.contains(key)) {
            if (!fallback)
                Fail(std::string("\"") + key + "\" is missing");
            return *fallback;
        }
        const Json& v = event.at(key);
        if (!v.is_number_integer())
            Fail(std::string("\"") + key + "\" must be a whole number");
        // The parser keeps a number without a sign as unsigned, which may lie above the signed range.
        bool inRange = false;
        if (v.is_number_unsigned()) {
            const auto n = v.get<unsigned long long>();
            // The bounds are converted to unsigned only once they are known not to be negative,
            // since a negative bound would turn into a huge number. For a finger from 0 to 9, 9
            // passes and 10 fails.
            inRange = max >= 0 && n <= static_cast<unsigned long long>(max) &&
                      (min <= 0 || n >= static_cast<unsigned long long>(min));
        } else {
            const auto n = v.get<long long>();
            inRange = n >= min && n <= max;
        }
        if (!inRange) {
            Fail(std::string("\"") + key + "\" must be between " + std::to_string(min) + " and " +
                 std::to_string(max) + ", got " + v.dump());
        }
        // The range check has already placed the value between two ints, so this cast loses
        // nothing.
        return static_cast<int>(v.get<long long>());
    }

    // The holder is the event itself for tap, press and release, and the nested "from" or "to"
    // object for a drag; `where` names that object in the messages. The result has either a target
    // name or a screen position, never both.
    ScriptedInput::Point PointIn(const Json& holder, const std::string& where) const {
        ScriptedInput::Point p;
        const bool hasX = holder.contains("x"), hasY = holder.contains("y"),
                   hasTarget = holder.contains("target");
        if (hasTarget && (hasX || hasY))
            Fail(where + "gives both \"target\" and coordinates");
        if (hasTarget) {
            const Json& t = holder.at("target");
            if (!t.is_string() || t.get<std::string>().empty())
                Fail(where + "\"target\" must be a non-empty name");
            p.target = t.get<std::string>();
            return p;
        }
        if (!hasX || !hasY)
            Fail(where + "needs \"x\" and \"y\" or a \"target\"");
        const Json &x = holder.at("x"), &y = holder.at("y");
        if (!x.is_number() || !y.is_number())
            Fail(where + "\"x\" and \"y\" must be numbers");
        const double fx = x.get<double>(), fy = y.get<double>();
        if (!std::isfinite(fx) || !std::isfinite(fy))
            Fail(where + "\"x\" and \"y\" must be finite");
        p.screen = Vector2(static_cast<float>(fx), static_cast<float>(fy));
        return p;
    }

    ScriptedInput::Point PointAt(const char* key) const {
        if (!event.contains(key))
            Fail(std::string("\"") + key + "\" is missing");
        const Json& holder = event.at(key);
        if (!holder.is_object())
            Fail(std::string("\"") + key + "\" must be an object");
        return PointIn(holder, std::string("\"") + key + "\" ");
    }

    // Unknown fields are errors so that a misspelt optional one, say "fingr", does not quietly
    // leave the default in use.
    void OnlyKeys(std::initializer_list<const char*> allowed) const {
        for (auto it = event.begin(); it != event.end(); ++it) {
            const bool known =
                std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; });
            if (!known)
                Fail("unknown field \"" + it.key() + "\"");
        }
    }

private:
    const std::string& source;
    int index;
    const Json& event;
};

}  // namespace

// A UI element under a canvas gives the centre of its rectangle, seen through that canvas's event
// camera. Everything else, including a RectTransform with no canvas above it, goes through the
// camera that draws the object and uses its position. On failure the result is empty and `error`
// says why.
std::optional<Vector2> ScriptedInput::ScreenPointOf(const GameObject& go, std::string& error) {
    if (auto* rect = dynamic_cast<RectTransform*>(go.GetTransform())) {
        if (Canvas* canvas = go.GetComponentInParent<Canvas>()) {
            // This has to come before TransformPoint, because the element's world position depends
            // on the root above it.
            canvas->RootCanvas()->UpdateRootTransform();
            const Vector2 centre = rect->Rect().Center();
            const Vector3 world = rect->TransformPoint({centre.x, centre.y, 0});
            return RectTransformUtility::WorldToScreenPoint(canvas->EventCamera(), world);
        }
    }
    Camera* camera = Camera::Drawing(go);
    if (camera == nullptr) {
        error = "'" + go.Name() + "' is a world object and no camera draws it";
        return std::nullopt;
    }
    const Vector3 s = camera->WorldToScreenPoint(go.GetTransform()->Position());
    return Vector2(s.x, s.y);
}

std::optional<Vector2> ScriptedInput::ScreenPointOf(const std::string& name, std::string& error) {
    const GameObject* go = GameObject::Find(name);
    if (go == nullptr) {
        error = "no active scene object named '" + name + "'";
        return std::nullopt;
    }
    return ScreenPointOf(*go, error);
}

// The player is attached before it is returned, whereas one from Parse stays idle until Attach is
// called. The caller must keep the result: destroying it detaches it and ends the playback.
std::unique_ptr<ScriptedInput> ScriptedInput::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw IOException("cannot read the input file '" + path.string() + "'");
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto player = Parse(buffer.str(), path.string());
    player->Attach();
    return player;
}

std::unique_ptr<ScriptedInput> ScriptedInput::Parse(const std::string& text, const std::string& sourceName) {
    JsonDepthLimit::Check(text, sourceName);
    Json root;
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw FormatException(sourceName + ": not valid JSON: " + e.what());
    }
    if (!root.is_array())
        throw FormatException(sourceName + ": the input must be a JSON array of events");
    std::unique_ptr<ScriptedInput> player(new ScriptedInput());
    player->source = sourceName;
    int index = 0;
    for (const Json& event : root) {
        EventReader r(sourceName, index, event);
        if (!event.is_object())
            r.Fail("must be an object");
        if (!event.contains("type") || !event.at("type").is_string())
            r.Fail("\"type\" must be a text");
        const std::string type = event.at("type").get<std::string>();
        // The upper limit also keeps later sums within an int: the last step of the longest drag
        // falls on frame 100000000 + 100000 + 1.
        const int frame = r.Int("frame", std::nullopt, 0, 100000000);
        Step s;
        s.frame = frame;
        s.eventIndex = index;
        auto& out = player->steps;
        if (type == "tap" || type == "press" || type == "release") {
            r.OnlyKeys({"type", "frame", "finger", "x", "y", "target"});
            s.finger = r.Int("finger", 0, 0, kMaxFinger);
            // A release may leave out its position, and the finger then lifts wherever it is.
            if (type != "release" || event.contains("x") || event.contains("y") || event.contains("target"))
                s.point = r.PointIn(event, "");
            if (type == "release") {
                s.action = Action::Release;
                out.push_back(s);
            } else {
                s.action = Action::Press;
                out.push_back(s);
                if (type == "tap") {
                    // A tap at frame 10 presses in 10 and releases in 11, so readers get a frame
                    // with the finger down; both in one frame would show them only an ended touch.
                    // The release drops the point so that a target is not looked up again.
                    Step up = s;
                    up.action = Action::Release;
                    up.frame = frame + 1;
                    up.point = Point();
                    out.push_back(up);
                }
            }
        } else if (type == "drag") {
            r.OnlyKeys({"type", "frame", "finger", "from", "to", "frames"});
            s.finger = r.Int("finger", 0, 0, kMaxFinger);
            const int frames = r.Int("frames", kDefaultDragFrames, 1, 100000);
            s.point = r.PointAt("from");
            const Point to = r.PointAt("to");
            s.action = Action::Press;
            // The release copied from this step keeps `to` as well, which is how Play tells a
            // drag's release from a plain one.
            s.to = to;
            out.push_back(s);
            // A drag at frame 10 over 4 frames presses in 10, moves in 11 to 14 with shares 0.25,
            // 0.5, 0.75 and 1, and releases in 15. The steps share one event index, under which
            // Play stores the path.
            for (int k = 1; k <= frames; ++k) {
                Step move = s;
                move.action = Action::Move;
                move.frame = frame + k;
                move.to = to;
                move.share = static_cast<float>(k) / static_cast<float>(frames);
                out.push_back(move);
            }
            Step up = s;
            up.action = Action::Release;
            up.frame = frame + frames + 1;
            up.point = Point();
            out.push_back(up);
        } else if (type == "back") {
            r.OnlyKeys({"type", "frame"});
            s.action = Action::KeyDown;
            out.push_back(s);
            // The key goes up one frame after it went down, so it reads as held in between.
            Step up = s;
            up.action = Action::KeyUp;
            up.frame = frame + 1;
            out.push_back(up);
        } else if (type == "pause" || type == "resume") {
            r.OnlyKeys({"type", "frame"});
            s.action = type == "pause" ? Action::Pause : Action::Resume;
            out.push_back(s);
        } else {
            r.Fail("unknown type '" + type + "' (expected tap, press, release, drag, back, pause or resume)");
        }
        ++index;
    }
    // Events need not be listed in frame order. The stable sort keeps steps of the same frame in
    // the order they were made, so a press listed before a release still plays first.
    std::stable_sort(player->steps.begin(), player->steps.end(),
                     [](const Step& a, const Step& b) { return a.frame < b.frame; });
    return player;
}

// The hook's callback captures `this`, so it must be removed before the object goes away.
ScriptedInput::~ScriptedInput() {
    Detach();
}

// Calling this again while attached does nothing; a second hook would run FeedFrame twice a frame
// and leave Detach with only one id to remove.
void ScriptedInput::Attach() {
    if (hook)
        return;
    hook = Runtime::InputPhase().Add([this] { FeedFrame(); });
}

void ScriptedInput::Detach() {
    if (!hook)
        return;
    Runtime::InputPhase().Remove(*hook);
    hook.reset();
}

void ScriptedInput::FeedFrame() {
    const int frame = Time::frameCount();
    // Steps from frames already past are due too, so a player attached late plays them all in its
    // first call.
    while (next < steps.size() && steps[next].frame <= frame) {
        // `next` moves on before the step is played, so a step that throws is logged once and not
        // tried again.
        const Step& step = steps[next++];
        try {
            Play(step);
        } catch (const std::exception& e) {
            Debug::LogError(source + ": event " + std::to_string(step.eventIndex) + ": " + e.what());
        }
    }
    // The steps belong to this frame even when nothing reads the input in it.
    Input::Update();
}

void ScriptedInput::Play(const Step& step) {
    // Fixed coordinates are used as they are; a name is looked up now. A failed lookup is logged
    // here, so the callers only have to skip their action.
    auto resolve = [&](const Point& p) -> std::optional<Vector2> {
        if (p.screen)
            return p.screen;
        std::string error;
        auto found = ScreenPointOf(p.target, error);
        if (!found) {
            Debug::LogError(source + ": event " + std::to_string(step.eventIndex) + ": " + error);
        }
        return found;
    };
    switch (step.action) {
        case Action::Press: {
            auto p = resolve(step.point);
            if (!p)
                break;
            if (step.to) {
                // A drag's path is fixed when it starts, even if its target moves on screen meanwhile.
                auto to = resolve(*step.to);
                if (!to)
                    break;
                // The path is stored only when both ends were found. A missing entry tells the
                // later moves and the release that this drag never began.
                dragPaths[step.eventIndex] = {*p, *to};
            }
            Input::PointerDown(step.finger, *p);
            break;
        }
        case Action::Move: {
            auto path = dragPaths.find(step.eventIndex);
            if (path == dragPaths.end())
                break;
            // With from x 100, to x 200 and share 0.25 the finger is at 125; share 1 lands on the
            // end point.
            const auto [from, to] = path->second;
            Input::PointerMove(step.finger, from + (to - from) * step.share);
            break;
        }
        case Action::Release: {
            // PointerUp takes no position, so a release with a place of its own first moves the
            // finger there. If the place cannot be found, the finger still lifts where it is.
            if (step.point.screen || !step.point.target.empty()) {
                if (auto p = resolve(step.point))
                    Input::PointerMove(step.finger, *p);
            }
            // erase returns how many entries it removed. Without this check, a drag that never
            // began could lift a finger that another event had put down.
            if (!dragPaths.erase(step.eventIndex) && step.to)
                break;  // its drag never started
            Input::PointerUp(step.finger);
            break;
        }
        case Action::KeyDown:
            Input::KeyDown(KeyCode::Escape);
            break;
        case Action::KeyUp:
            Input::KeyUp(KeyCode::Escape);
            break;
        // Pause and resume act on the application at once and do not pass through the input queue.
        case Action::Pause:
            Application::SetPaused(true);
            break;
        case Action::Resume:
            Application::SetPaused(false);
            break;
    }
}

}  // namespace Engine
