#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

namespace Engine::Render {

// The SDL2 and SDL2_ttf entry points the window and the renderer call. Blits go through SDL_UpperBlit
// and SDL_UpperBlitScaled, the functions behind SDL_BlitSurface and SDL_BlitScaled; TTF_GetError is
// SDL_GetError.
#define VELMORA_SDL_FUNCTIONS(X)      \
    X(SDL_GetError)                   \
    X(SDL_InitSubSystem)              \
    X(SDL_QuitSubSystem)              \
    X(SDL_CreateWindow)               \
    X(SDL_DestroyWindow)              \
    X(SDL_MinimizeWindow)             \
    X(SDL_PollEvent)                  \
    X(SDL_GetWindowSurface)           \
    X(SDL_UpdateWindowSurface)        \
    X(SDL_CreateRGBSurfaceWithFormat) \
    X(SDL_FreeSurface)                \
    X(SDL_ConvertSurfaceFormat)       \
    X(SDL_LockSurface)                \
    X(SDL_UnlockSurface)              \
    X(SDL_GetRGBA)                    \
    X(SDL_MapRGBA)                    \
    X(SDL_FillRect)                   \
    X(SDL_SetClipRect)                \
    X(SDL_SetSurfaceAlphaMod)         \
    X(SDL_SetSurfaceColorMod)         \
    X(SDL_SetSurfaceBlendMode)        \
    X(SDL_UpperBlit)                  \
    X(SDL_UpperBlitScaled)            \
    X(SDL_SoftStretchLinear)          \
    X(SDL_SetClipboardText)           \
    X(SDL_SetHintWithPriority)        \
    X(SDL_GetHint)                    \
    X(SDL_OpenURL)
#define VELMORA_TTF_FUNCTIONS(X) \
    X(TTF_Init)                  \
    X(TTF_Quit)                  \
    X(TTF_OpenFont)              \
    X(TTF_CloseFont)             \
    X(TTF_SizeUTF8)              \
    X(TTF_RenderUTF8_Blended)    \
    X(TTF_SetFontSize)           \
    X(TTF_FontLineSkip)

/// SDL2 and SDL2_ttf, opened the first time a window or an off-screen frame needs them, so a headless run
/// loads neither them nor the display, audio and font libraries they depend on. The members are the
/// libraries' functions of the same names.
struct SdlLibrary {
#define VELMORA_SDL_POINTER(name) decltype(&::name) name = nullptr;
    VELMORA_SDL_FUNCTIONS(VELMORA_SDL_POINTER)
    VELMORA_TTF_FUNCTIONS(VELMORA_SDL_POINTER)
#undef VELMORA_SDL_POINTER

    /// The libraries' functions, opened on the first call. Throws InvalidOperationException naming the
    /// library or function that could not be loaded; every later call throws the same.
    static const SdlLibrary& Get();
    /// Whether the libraries could be opened; when they could not, logs the reason as an error after
    /// `what` (as in "Screenshot not drawn").
    static bool Available(const char* what);
    /// Whether the libraries are open in this process already (a headless run never opens them).
    static bool IsLoaded();
};

/// SdlLibrary::Get().
inline const SdlLibrary& Sdl() {
    return SdlLibrary::Get();
}

}  // namespace Engine::Render
