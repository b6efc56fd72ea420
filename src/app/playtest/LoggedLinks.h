#pragma once
#include <string_view>

#include "platform/services/Links.h"

namespace Dravik {

/// Opens no browser: a link the game opens during a playtest is written to the log as "link: URL", so that a monkey
/// tapping an offer or a help button leaves the desktop alone. Links the base refuses still throw before this.
class LoggedLinks final : public Engine::Links {
protected:
    void Launch(std::string_view url) override;
};

}  // namespace Dravik
