#include "engine/render/DesktopWindow.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/app/Screen.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/render/SdlLibrary.h"

namespace Engine::Render {

void DesktopWindow::WindowCloser::operator()(SDL_Window* window) const {
    Sdl().SDL_DestroyWindow(window);
    Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DesktopWindow::DesktopWindow(const std::filesystem::path& resourcesRoot) : renderer(resourcesRoot) {}

DesktopWindow::~DesktopWindow() {
    Close();
}

bool DesktopWindow::Open(int width, int height, const char* title) {
    if (window)
        return true;
    if (!SdlLibrary::Available("No window"))
        return false;
    // At the lowest priority, so the environment variable of the same name still decides.
    Sdl().SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (Sdl().SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Debug::LogError(std::string("No video for the window: ") + Sdl().SDL_GetError());
        return false;
    }
    window.reset(Sdl().SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE));
    if (!window) {
        Debug::LogError(std::string("Window not opened: ") + Sdl().SDL_GetError());
        Sdl().SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    Screen::SetResolution(width, height);
    inputToken = Runtime::InputPhase().Add([this] { PollEvents(); });
    renderToken = Runtime::RenderPhase().Add([this] { Present(); });
    minimizeToken = Application::MinimizeRequested().Add([this] {
        if (window)
            Sdl().SDL_MinimizeWindow(window.get());
    });
    // The privacy policy, the terms and the feedback mail open where a desktop player sees them. The
    // link goes to the system's opener as one argument; no shell reads it.
    urlToken = Application::UrlOpened().Add([](const std::string& url) {
        // The links come from remote settings: a file or an application the opener would start is
        // refused, only web pages and mail are opened.
        if (!OpensOnTheDesktop(url)) {
            Debug::LogWarning("A link that is neither a web page nor a mail address is not opened: " + url);
            return;
        }
        if (Sdl().SDL_OpenURL(url.c_str()) != 0)
            Debug::LogWarning(std::string("The link could not be opened on the desktop: ") +
                              Sdl().SDL_GetError());
    });
    return true;
}

void DesktopWindow::Close() {
    if (!window)
        return;
    Runtime::InputPhase().Remove(inputToken);
    Runtime::RenderPhase().Remove(renderToken);
    Application::MinimizeRequested().Remove(minimizeToken);
    Application::UrlOpened().Remove(urlToken);
    window.reset();
}

void DesktopWindow::PollEvents() {
    SDL_Event event;
    while (Sdl().SDL_PollEvent(&event)) {
        pacer.Wake();
        Handle(event);
    }
}

void DesktopWindow::Handle(const SDL_Event& event) {
    // Window pixels count from the top; the screen counts from the bottom.
    const auto toScreen = [](int x, int y) {
        return Vector2(static_cast<float>(x), static_cast<float>(Screen::height() - y));
    };
    if (IWindowOverlay* overlay = IWindowOverlay::Installed();
        overlay != nullptr && overlay->HandleEvent(event))
        return;
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                fingerDown = true;
                Input::PointerDown(0, toScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (fingerDown)
                Input::PointerMove(0, toScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && fingerDown) {
                fingerDown = false;
                Input::PointerUp(0);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat)
                break;
            KeyCode key = KeyCode::None;
            if (event.key.keysym.sym == SDLK_ESCAPE)
                key = KeyCode::Escape;
            if (event.key.keysym.sym == SDLK_LSHIFT)
                key = KeyCode::LeftShift;
            if (key == KeyCode::None)
                break;
            if (event.type == SDL_KEYDOWN)
                Input::KeyDown(key);
            else
                Input::KeyUp(key);
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A press held while focus goes would otherwise never end.
                    if (fingerDown) {
                        fingerDown = false;
                        Input::PointerCancel(0);
                    }
                    Application::SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Screen::SetResolution(event.window.data1, event.window.data2);
                    presentAnyway = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // The window system lost what was shown (uncovered, restored): show it again.
                    presentAnyway = true;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void DesktopWindow::Present() {
    if (!window)
        return;
    SDL_Surface* surface = Sdl().SDL_GetWindowSurface(window.get());
    if (!surface)
        return;
    renderer.Draw(surface);
    if (IWindowOverlay* overlay = IWindowOverlay::Installed())
        overlay->Draw(*surface);
    // The software renderer redraws every frame; sending the same picture to the window system again
    // would only cost its copy. A digest tells the pictures apart without keeping a copy of the last.
    const std::uint64_t digest = FrameDigest(*surface);
    const bool changed = presentAnyway || shownFrame.width != surface->w || shownFrame.height != surface->h ||
                         shownFrame.digest != digest;
    pacer.FrameDrawn(changed);
    if (!changed)
        return;
    shownFrame = {surface->w, surface->h, digest};
    presentAnyway = false;
    Sdl().SDL_UpdateWindowSurface(window.get());
    ++presentedFrames;
}

std::uint64_t DesktopWindow::FrameDigest(const SDL_Surface& surface) {
    // Four independent lanes over the words of the pixels, so the multiplications overlap; each lane's
    // step (xor in a word, multiply by an odd constant, fold the high half down) is one-to-one, so a
    // lane whose words differ in one place ends different.
    constexpr std::uint64_t kOdd = 0x9E3779B97F4A7C15ull;
    const auto step = [](std::uint64_t lane, std::uint64_t word) {
        lane = (lane ^ word) * kOdd;
        return lane ^ (lane >> 32);
    };
    const auto bytes = static_cast<std::size_t>(surface.pitch) * static_cast<std::size_t>(surface.h);
    const auto* pixels = static_cast<const std::uint8_t*>(surface.pixels);
    std::uint64_t lanes[4] = {1, 2, 3, 4};
    std::size_t at = 0;
    for (; at + 32 <= bytes; at += 32) {
        std::uint64_t words[4];
        std::memcpy(words, pixels + at, sizeof words);
        for (int i = 0; i < 4; ++i)
            lanes[i] = step(lanes[i], words[i]);
    }
    for (; at + 8 <= bytes; at += 8) {
        std::uint64_t word;
        std::memcpy(&word, pixels + at, sizeof word);
        lanes[0] = step(lanes[0], word);
    }
    if (at < bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, pixels + at, bytes - at);
        lanes[1] = step(lanes[1], word);
    }
    // A step is one-to-one in either of its inputs, so folding the lanes one into the next keeps that.
    return step(step(step(lanes[0], lanes[1]), lanes[2]), lanes[3]);
}

bool DesktopWindow::OpensOnTheDesktop(const std::string& url) {
    const auto startsWith = [&url](std::string_view prefix) {
        if (url.size() <= prefix.size())
            return false;
        for (std::size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i])
                return false;
        return true;
    };
    // One argument for the opener: nothing it could read as an option or a second link.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f)
            return false;
    return startsWith("https://") || startsWith("http://") || startsWith("mailto:");
}

std::chrono::microseconds DesktopWindow::FrameInterval() const {
    return pacer.Interval(Application::targetFrameRate());
}

}  // namespace Engine::Render
