#pragma once
// What every frame benchmark starts with: a hidden window of a fixed size that draws as fast as it can and waits for
// the driver at the end of each frame, so that a frame's time includes the drawing it asked for.
#include <memory>
#include <vector>

#include "base/Math.h"
#include "engine/Application.h"

namespace Engine::Bench {

/// Seconds on the steady clock.
double Seconds();

/// The middle value (the upper one of an even count); `values` must not be empty.
double Median(std::vector<double> values);

/// Opens the application's window at `size`; on failure prints "<program>: <reason>" and returns null.
std::unique_ptr<Application> OpenApplication(const char* program, IVec2 size);

}  // namespace Engine::Bench
