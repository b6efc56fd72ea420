#pragma once
// The GL ES 3.0 entry points, for the graphics files of platform/ only: nothing outside them includes GL.
#include <GLES3/gl3.h>

#include <string_view>

namespace Engine {

/// Throws std::runtime_error naming `what` and the GL error code when GL reports one.
void CheckGl(std::string_view what);

}  // namespace Engine
