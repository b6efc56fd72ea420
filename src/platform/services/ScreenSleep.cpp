/*
 * Remembers the game's wish in one flag, so that a wish set before SDL's video starts is not lost
 * but takes effect at the next Apply.
 */
#include "platform/services/ScreenSleep.h"

#include <SDL2/SDL.h>

namespace Engine {

namespace {
bool allowed = false;
}  // namespace

void ScreenSleep::SetAllowed(bool value) {
    allowed = value;
    Apply();
}

bool ScreenSleep::Allowed() { return allowed; }

bool ScreenSleep::DisplayMaySleep() { return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_IsScreenSaverEnabled(); }

void ScreenSleep::Apply() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (allowed)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

}  // namespace Engine
