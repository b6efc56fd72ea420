#pragma once
// What the comics window asks of a picture and of an issue's loader.
#include <string>

#include "base/Routine.h"

namespace Dravik {

/// A picture of a comic page with its subtitle line.
class IComicsPageItem {
public:
    virtual ~IComicsPageItem() = default;
    virtual const std::string& SubtitlesTag() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Brings an issue's pictures in before it is shown and lets them go after. `LoadAsync` is a routine the window
/// hosts and awaits; a load that fails leaves the pictures empty and the comic still plays.
class IComicsIssueLoader {
public:
    virtual ~IComicsIssueLoader() = default;
    virtual Engine::Routine LoadAsync() = 0;
    virtual void Release() = 0;
};

}  // namespace Dravik
