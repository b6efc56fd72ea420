/*
 * Tests a link against a short list of accepted forms and, on the desktop, starts xdg-open with it
 * as a child process. Callers go through Open, which throws before Launch is reached when the test
 * fails, so a subclass need not repeat the test.
 */
#include "platform/services/Links.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

extern char** environ;

namespace Engine {

bool Links::IsAllowed(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    std::string scheme;
    // Schemes match in any case, so "HTTPS:" counts as https; only this copy is lowered and the
    // link is passed on as given.
    for (char c : url.substr(0, colon)) scheme += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    std::string_view rest = url.substr(colon + 1);
    bool web = (scheme == "http" || scheme == "https") && rest.starts_with("//") && rest.size() > 2;
    bool mail = scheme == "mailto" && !rest.empty();
    // The social network's own applications open a page by its id, and by nothing else.
    bool page = false;
    if ((scheme == "fb" || scheme == "fblite") && rest.starts_with("//page/") && rest.size() > 7) {
        page = true;
        for (unsigned char c : rest.substr(7)) page = page && (std::isalnum(c) || c == '.' || c == '_' || c == '-');
    }
    if (!web && !mail && !page) return false;
    for (unsigned char c : url) {
        // The unsigned type matters: as negative chars, bytes above 0x7f would compare below the
        // space and be refused.
        if (c <= ' ' || c == 0x7f) return false;
    }
    return true;
}

void Links::Open(std::string_view url) {
    if (!IsAllowed(url))
        throw std::invalid_argument(fmt::format("'{}' is not an http, https, mailto or page link", url));
    Launch(url);
}

void DesktopLinks::Launch(std::string_view url) {
    std::string program = "xdg-open";
    std::string argument(url);
    // The spawn call wants writable, null-terminated arguments, hence the local strings.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error number, so errno is not consulted.
    if (int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        throw std::runtime_error(fmt::format("cannot open {}: xdg-open: {}", url, std::strerror(error)));
    }
    // Reaped on the side, since xdg-open may wait for the browser to close.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace Engine
