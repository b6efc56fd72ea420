#pragma once

namespace Engine {

/// A component whose described fields clips may write directly, and which must then refresh what it derived from
/// them (an image rebuilding its quads after its colour changed). Clips call it once per frame after writing.
class IAnimatedTarget {
public:
    virtual ~IAnimatedTarget() = default;
    virtual void OnAnimated() = 0;
};

}  // namespace Engine
