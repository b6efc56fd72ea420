#pragma once
// A named port of a conversation node and its ordered connections.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core_ext/localization/StringLocale.h"

namespace Dravik {

class BaseConversationNode;

/// What travels over a value connection: a number or a text key that reads as its localized text.
using ConversationValue = std::variant<int32_t, StringLocale>;

/// One port of a node. Flow ports pass control on; value ports carry numbers or texts. Connections keep the order
/// in which they were made, and both ends know each other. An input that takes one connection drops its old one.
class ConversationPort {
public:
    enum class Direction : uint8_t { Input, Output };
    enum class Kind : uint8_t { Flow, Int, String };

    ConversationPort(BaseConversationNode& node, std::string name, Direction direction, Kind kind, bool single,
                     bool dynamic)
        : node(&node), name(std::move(name)), direction(direction), kind(kind), single(single), dynamic(dynamic) {}
    ConversationPort(const ConversationPort&) = delete;
    ConversationPort& operator=(const ConversationPort&) = delete;
    ~ConversationPort() { DisconnectAll(); }

    BaseConversationNode& Node() const { return *node; }
    const std::string& Name() const { return name; }
    Direction GetDirection() const { return direction; }
    bool IsOutput() const { return direction == Direction::Output; }
    bool IsFlow() const { return kind == Kind::Flow; }
    Kind GetKind() const { return kind; }
    bool IsDynamic() const { return dynamic; }
    bool IsConnected() const { return !connections.empty(); }
    const std::vector<ConversationPort*>& Connections() const { return connections; }

    /// Connects an output to an input (either may be the one called).
    void Connect(ConversationPort& other);
    void DisconnectAll();

private:
    void Drop(ConversationPort& other);

    BaseConversationNode* node;
    std::string name;
    Direction direction;
    Kind kind;
    bool single;
    bool dynamic;
    std::vector<ConversationPort*> connections;
};

}  // namespace Dravik
