// The JSON reader on any text: it answers a value or an error, never more, and what it read writes back as text
// that reads to the same value.
#include <string>

#include "FuzzTarget.h"
#include "base/Json.h"

using Engine::JsonValue;
using FuzzTesting::Require;

MENDWICK_FUZZ_TARGET(json) {
    std::string error;
    const std::optional<JsonValue> value = JsonValue::Parse(FuzzTesting::Text(input), &error);
    if (!value) {
        Require(!error.empty(), "a refused text has an error message");
        return;
    }
    // A double with a whole value (-0e7) is written as a whole number and reads back as one, so the text settles
    // after one trip.
    const std::optional<JsonValue> read = JsonValue::Parse(value->ToJson());
    Require(read.has_value(), "the compact text of a value reads again");
    const std::string compact = read->ToJson();
    const std::optional<JsonValue> again = JsonValue::Parse(compact);
    Require(again && again->ToJson() == compact, "the compact text is stable");
    if (const Engine::JsonObject* object = value->TryObject()) {
        const std::optional<JsonValue> indented = JsonValue::Parse(object->ToString());
        Require(indented && indented->ToJson() == compact, "the indented text reads as the compact one");
        Engine::JsonObject copy = *object;
        copy.ClearRecursive();
        Require(copy.Empty(), "a cleared object is empty");
    }
}
