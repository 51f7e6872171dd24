/*
 * Sends text to the system clipboard when there is a window and SDL is loaded, and otherwise
 * overwrites a file in the data folder. Either way a failed write throws.
 */
#include "settings/debug/DebugClipboard.h"

#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/core/Exceptions.h"
#include "engine/render/SdlLibrary.h"

void DebugClipboard::SetText(const std::string& text) {
    if (!Engine::Runtime::Headless() && Engine::Render::SdlLibrary::IsLoaded()) {
        // SDL returns 0 on success and a negative number on failure.
        if (Engine::Render::Sdl().SDL_SetClipboardText(text.c_str()) != 0)
            throw Engine::InvalidOperationException(std::string("The clipboard refused the text: ") +
                                                    Engine::Render::Sdl().SDL_GetError());
        return;
    }
    const auto path = Engine::Application::persistentDataPath() / FILE_NAME;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // The stream buffers its output, so a write error may surface only here. Flushing also reports
    // a file that failed to open.
    if (!out.flush())
        throw Engine::InvalidOperationException("The clipboard file could not be written: " + path.string());
}
