// The cold-start benchmark's baseline process: it starts SDL as the game's headless display
// does (a 540 × 960 frame in memory and its software renderer), clears the frame and leaves.
// A program of its own, linked with SDL alone, so that it loads no more than a bare SDL start.
#include <SDL.h>

int main(int, char**) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    const bool ok = renderer && SDL_RenderClear(renderer) == 0;
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    SDL_Quit();
    return ok ? 0 : 1;
}
