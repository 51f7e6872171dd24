/* The floor the game's window is measured against: a 540x960 window that fills its surface and presents it
 * every frame at a fixed rate, nothing else. The framebuffer acceleration hint is set as the game sets it, so
 * both go the same way to the screen. Usage: bare-presenter FPS SECONDS */
#include <SDL.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    const int fps = argc > 1 ? atoi(argv[1]) : 120;
    const int seconds = argc > 2 ? atoi(argv[2]) : 20;
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (fps <= 0 || SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    if (!window)
        return 1;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 end = SDL_GetPerformanceCounter() + (Uint64)seconds * frequency;
    for (Uint32 frame = 0; SDL_GetPerformanceCounter() < end; ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT)
                return 0;
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, frame & 0xff, 128, 64));
        SDL_UpdateWindowSurface(window);
        const Uint64 spent = (SDL_GetPerformanceCounter() - start) * 1000000 / frequency;
        if (spent < 1000000u / (Uint64)fps)
            SDL_Delay((Uint32)((1000000u / (Uint64)fps - spent) / 1000));
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
