/*
 * Reports an error on stderr first, flushed so it is out before the message box blocks, and then
 * in a box if a display seems present.
 */
#include "platform/services/Alert.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace Engine {

namespace {
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL names no current driver until its video part is started, so the environment decides
    // instead.
    if (!driver) driver = SDL_getenv("SDL_VIDEODRIVER");
    if (!driver) return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
    return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}
}  // namespace

void Alert::Show(std::string_view title, std::string_view message) {
    const std::string titleText(title);
    const std::string messageText(message);
    std::fprintf(stderr, "mendwick: %s\n%s\n", titleText.c_str(), messageText.c_str());
    std::fflush(stderr);
    if (HasDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, titleText.c_str(), messageText.c_str(), nullptr);
}

}  // namespace Engine
