#include <SDL.h>

#include <cstdio>
#include <cstdlib>

// The least that a program with a window costs on this machine: it clears one until it is told to quit.
int main(int count, char** arguments)
{
    constexpr int FrameMilliseconds = 16;

    if (count != 3) {
        std::fputs("usage: bare_window WIDTH HEIGHT\n", stderr);
        return EXIT_FAILURE;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 ||
        SDL_CreateWindowAndRenderer(std::atoi(arguments[1]), std::atoi(arguments[2]), 0, &window, &renderer) != 0) {
        std::fprintf(stderr, "%s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    const auto showFrame = [renderer] {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    showFrame();
    std::fputs("The first frame is on screen\n", stderr);
    while (!SDL_QuitRequested()) {
        showFrame();
        SDL_Delay(FrameMilliseconds);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
