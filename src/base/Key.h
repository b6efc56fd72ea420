#pragma once
// An owner identity: any Object, or a fixed text that is the same owner wherever it is used. Keys name the
// owners of queue entries, camera restrictions, pointers and subscriptions; they are never addresses.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/Object.h"

namespace Engine {

class Key {
public:
    Key() = default;
    Key(const Object* object) : value(object ? object->InstanceId() : 0) {}
    Key(const Object& object) : value(object.InstanceId()) {}
    Key(const char* text) : Key(std::string_view(text)) {}
    Key(const std::string& text) : Key(std::string_view(text)) {}
    explicit Key(std::string_view text);

    bool IsNone() const { return value == 0; }
    explicit operator bool() const { return value != 0; }
    uint64_t Value() const { return value; }
    /// The text of a text key, or an empty view for object keys.
    std::string_view Text() const;

    bool operator==(const Key&) const = default;
    auto operator<=>(const Key&) const = default;

private:
    uint64_t value = 0;
};

}  // namespace Engine

template <>
struct std::hash<Engine::Key> {
    size_t operator()(const Engine::Key& key) const noexcept { return std::hash<uint64_t>()(key.Value()); }
};
