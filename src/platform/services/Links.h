#pragma once
// Opening web and mail links outside the game.
#include <string_view>

namespace Engine {

/// Hands a link to the desktop. Only http, https and mailto links without spaces or control characters, and the
/// social network applications' page links ("fb://page/ID", "fblite://page/ID"), are accepted; any other throws
/// std::invalid_argument naming it. Subclasses decide what opening means (the playtest driver only logs it).
class Links {
public:
    virtual ~Links() = default;

    void Open(std::string_view url);
    static bool IsAllowed(std::string_view url);

protected:
    virtual void Launch(std::string_view url) = 0;
};

/// Opens links with `xdg-open`, run directly with the link as its only argument, never through a shell. A program
/// that cannot be started throws std::runtime_error; what the browser does later is not reported.
class DesktopLinks final : public Links {
protected:
    void Launch(std::string_view url) override;
};

}  // namespace Engine
