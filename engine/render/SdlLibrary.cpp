#include "engine/render/SdlLibrary.h"

#include <dlfcn.h>

#include <atomic>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"

namespace Engine::Render {
namespace {

// The libraries' sonames: their ABI has been stable across every SDL 2 release.
constexpr const char* SdlSoname = "libSDL2-2.0.so.0";
constexpr const char* TtfSoname = "libSDL2_ttf-2.0.so.0";

std::atomic<bool> loaded = false;

void* Open(const char* soname) {
    // Kept open for the rest of the process: surfaces and fonts may outlive any one user.
    void* handle = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        throw InvalidOperationException(std::string("Could not load ") + soname + ": " +
                                        (reason ? reason : "unknown error"));
    }
    return handle;
}

template <class Function>
void Resolve(void* handle, const char* soname, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    if (!function)
        throw InvalidOperationException(std::string("Could not find ") + name + " in " + soname + ".");
}

SdlLibrary Load() {
    SdlLibrary library;
    void* sdl = Open(SdlSoname);
#define VELMORA_SDL_RESOLVE(name) Resolve(sdl, SdlSoname, #name, library.name);
    VELMORA_SDL_FUNCTIONS(VELMORA_SDL_RESOLVE)
#undef VELMORA_SDL_RESOLVE
    void* ttf = Open(TtfSoname);
#define VELMORA_TTF_RESOLVE(name) Resolve(ttf, TtfSoname, #name, library.name);
    VELMORA_TTF_FUNCTIONS(VELMORA_TTF_RESOLVE)
#undef VELMORA_TTF_RESOLVE
    loaded = true;
    return library;
}

}  // namespace

const SdlLibrary& SdlLibrary::Get() {
    // A failed load throws out of the initialiser, so the next call tries again and reports the same.
    static const SdlLibrary library = Load();
    return library;
}

bool SdlLibrary::Available(const char* what) {
    try {
        (void)Get();
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string(what) + ": " + e.what());
        return false;
    }
}

bool SdlLibrary::IsLoaded() {
    return loaded;
}

}  // namespace Engine::Render
