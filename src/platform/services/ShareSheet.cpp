/*
 * Sends a share to the installed sheet or, when there is none, to a built-in one that uses SDL's
 * clipboard. Both clipboard functions check that SDL's video is running before they touch it, and
 * the built-in sheet calls its completion before Open returns.
 */
#include "platform/services/ShareSheet.h"

#include <SDL2/SDL.h>

namespace Engine {

namespace {

std::shared_ptr<ShareSheet>& InstalledShareSheet() {
    static std::shared_ptr<ShareSheet> installed;
    return installed;
}

}  // namespace

ShareSheet& ShareSheet::Current() {
    static ClipboardShareSheet desktop;
    auto& installed = InstalledShareSheet();
    return installed ? *installed : static_cast<ShareSheet&>(desktop);
}

void ShareSheet::Use(std::shared_ptr<ShareSheet> sheet) { InstalledShareSheet() = std::move(sheet); }

void ClipboardShareSheet::Open(const ShareRequest& request, Done done) {
    const bool copied = SetClipboardText(request.text);
    if (done) done(copied ? ShareResult::Shared : ShareResult::NotShared, copied ? target : "");
}

std::string ClipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // SDL hands over ownership of the text, so it is copied first and freed here.
    SDL_free(text);
    return copy;
}

bool SetClipboardText(const std::string& text) {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace Engine
