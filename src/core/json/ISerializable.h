#pragma once
// The JSON model under the game's names, and the contract of everything that saves its state as JSON.
#include <optional>

#include "base/Json.h"

namespace Dravik {

using Engine::JsonArray;
using Engine::JsonObject;
using Engine::JsonValue;

/// Something that saves its state as a JSON object and restores it. `Deserialize` must accept none (a missing
/// section); `Serialize` may answer none when there is nothing to keep.
class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual std::optional<JsonObject> Serialize() = 0;
    virtual void Deserialize(const JsonObject* data) = 0;
};

}  // namespace Dravik
