#pragma once
// Declares Codec, the per-type reading, writing and copying that type descriptions use. A header that
// declares a specialisation for its own type includes only this; the primary template's users include
// base/Describe.h.
namespace Engine {

template <typename V, typename = void>
struct Codec;

class JsonValue;
class LoadContext;
class CloneContext;

}  // namespace Engine
