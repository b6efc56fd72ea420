#pragma once
// The node every conversation node kind derives from, with the port operations they share.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Object.h"
#include "base/Type.h"
#include "dialogue/conversations/ConversationPort.h"

namespace Dravik {

class Conversation;

/// A node of a conversation graph. Content names it (`name`) so that other nodes can link to it; `links` maps each
/// output port to its targets in order, "node" for the target's "enter" or "node.port". Entering runs `Init` and
/// `Do` at once; leaving runs `Deinit`. A node that is already active is not entered again, and a run that has
/// entered too many nodes in one step enters no more (Conversation ends it).
class BaseConversationNode : public Engine::Object {
    DESCRIBED(BaseConversationNode, Engine::Object)

public:
    using Links = std::vector<std::pair<std::string, std::vector<std::string>>>;
    using PortAction = bool (BaseConversationNode::*)(ConversationPort*);

    Conversation* Owner() const { return owner; }
    const std::string& NodeName() const { return name; }
    const std::string& Tag() const { return tag; }
    const Links& GetLinks() const { return links; }

    virtual void Do() = 0;
    /// Leaves and passes control on through every flow output.
    virtual void Complete();
    virtual void Init() {}
    virtual void Deinit() {}
    /// The value this node serves on one of its outputs; none for ports that serve nothing.
    virtual std::optional<ConversationValue> GetValue(const ConversationPort& port);

    void Enter();
    void Exit();
    bool EnterAllNodes(ConversationPort* port);
    bool EnterFirstNode(ConversationPort* port);
    bool EnterNodeByName(std::string_view portName, PortAction action, bool isDynamicPortList);
    bool EnterAllNodes(std::string_view portName, bool isDynamicPortList);
    bool EnterFirstNode(std::string_view portName);

    /// "name 0", "name 1", ... up to the first index without a port.
    std::vector<ConversationPort*> GetDynamicPortList(std::string_view portName) const;
    /// None for a blank name or a name without a port.
    ConversationPort* GetPortSafety(std::string_view portName) const;
    const std::vector<std::unique_ptr<ConversationPort>>& Ports() const { return ports; }
    /// Makes the dynamic list of `fieldName` hold exactly `count` ports.
    void GenerateDynamicPorts(size_t count, ConversationPort::Kind kind, ConversationPort::Direction direction,
                              bool single, std::string_view fieldName);
    /// What arrives at an input port; none when it is unconnected or the other end serves nothing.
    std::optional<ConversationValue> GetInputValue(std::string_view portName) const;

    /// Binds the node to its graph and makes its ports; the graph connects them afterwards.
    void Attach(Conversation& graph);

    std::string name;
    std::string tag;
    Links links;

protected:
    /// Adds the node's fixed ports, in the order completion walks them.
    virtual void DeclarePorts() {}
    ConversationPort& AddPort(std::string portName, ConversationPort::Direction direction, ConversationPort::Kind kind,
                              bool single = false, bool dynamic = false);

private:
    Conversation* owner = nullptr;
    std::vector<std::unique_ptr<ConversationPort>> ports;
};

/// "field index", the name of a port of a dynamic list.
std::string DynamicPortName(std::string_view fieldName, size_t index);

}  // namespace Dravik
