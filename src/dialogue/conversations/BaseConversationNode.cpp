/*
 * Moves control and values through a conversation graph. Control is pushed: Enter marks a node
 * active and runs it, and Complete leaves it and enters whatever its flow outputs connect to, all
 * within the same call, so a chain of nodes that do not wait runs as nested calls. Values are
 * pulled: GetInputValue asks the node at the other end when the value is needed. The list of
 * active nodes belongs to the owning Conversation, so Attach must come before a node is entered.
 */
#include "dialogue/conversations/BaseConversationNode.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Describe.h"
#include "core/tools/StringUtils.h"
#include "dialogue/conversations/Conversation.h"

namespace Dravik {

DESCRIBE(BaseConversationNode)

void BaseConversationNode::Describe(Engine::Type<BaseConversationNode>& type) {
    type.Field("name", &BaseConversationNode::name);
    type.Field("tag", &BaseConversationNode::tag);
    type.Field("links", &BaseConversationNode::links);
}

std::string DynamicPortName(std::string_view fieldName, size_t index) { return fmt::format("{} {}", fieldName, index); }

void BaseConversationNode::Attach(Conversation& graph) {
    owner = &graph;
    ports.clear();
    DeclarePorts();
}

ConversationPort& BaseConversationNode::AddPort(std::string portName, ConversationPort::Direction direction,
                                                ConversationPort::Kind kind, bool single, bool dynamic) {
    // Ports are held by pointer, so the returned reference and the links between ports survive
    // growth of the list.
    ports.push_back(std::make_unique<ConversationPort>(*this, std::move(portName), direction, kind, single, dynamic));
    return *ports.back();
}

std::optional<ConversationValue> BaseConversationNode::GetValue(const ConversationPort&) { return std::nullopt; }

void BaseConversationNode::Complete() {
    // Leaving comes first so that a path leading back here can enter this node again; Enter
    // refuses a node that is still active.
    Exit();
    // Entering may add nothing to this node's ports, but a copy keeps the walk independent of what it enters.
    std::vector<ConversationPort*> outputs;
    for (const auto& port : ports)
        if (port->IsOutput() && port->IsFlow()) outputs.push_back(port.get());
    for (ConversationPort* port : outputs) EnterAllNodes(port);
}

void BaseConversationNode::Enter() {
    if (!owner) return;
    auto& active = owner->ActiveNodes;
    if (std::find(active.begin(), active.end(), this) != active.end()) return;
    if (!owner->CountEntry()) return;
    // Listed before Do, because Do may complete the node at once; Exit must then find it in the
    // list to take it out.
    active.push_back(this);
    Init();
    Do();
}

void BaseConversationNode::Exit() {
    Deinit();
    if (owner) std::erase(owner->ActiveNodes, this);
}

bool BaseConversationNode::EnterAllNodes(ConversationPort* port) {
    if (!port || !port->IsConnected()) return false;
    // The targets are copied, so the walk does not depend on what the entered nodes do to the
    // connections.
    const std::vector<ConversationPort*> targets = port->Connections();
    for (ConversationPort* target : targets) target->Node().Enter();
    return true;
}

bool BaseConversationNode::EnterFirstNode(ConversationPort* port) {
    if (!port || !port->IsConnected()) return false;
    port->Connections().front()->Node().Enter();
    return true;
}

bool BaseConversationNode::EnterNodeByName(std::string_view portName, PortAction action, bool isDynamicPortList) {
    if (isDynamicPortList) {
        bool any = false;
        // The call stands left of the || so that each port is tried; the other way round, the walk
        // would stop acting after the first success.
        for (ConversationPort* port : GetDynamicPortList(portName)) any = (this->*action)(port) || any;
        return any;
    }
    ConversationPort* port = GetPortSafety(portName);
    return port && (this->*action)(port);
}

bool BaseConversationNode::EnterAllNodes(std::string_view portName, bool isDynamicPortList) {
    // The typed pointer picks the overload that takes a port; the name alone would be ambiguous.
    bool (BaseConversationNode::*action)(ConversationPort*) = &BaseConversationNode::EnterAllNodes;
    return EnterNodeByName(portName, action, isDynamicPortList);
}

bool BaseConversationNode::EnterFirstNode(std::string_view portName) {
    bool (BaseConversationNode::*action)(ConversationPort*) = &BaseConversationNode::EnterFirstNode;
    return EnterNodeByName(portName, action, false);
}

std::vector<ConversationPort*> BaseConversationNode::GetDynamicPortList(std::string_view portName) const {
    std::vector<ConversationPort*> list;
    // The first gap ends the list: with ports 0, 1 and 3 it holds two.
    for (size_t i = 0;; ++i) {
        ConversationPort* port = GetPortSafety(DynamicPortName(portName, i));
        if (!port) return list;
        list.push_back(port);
    }
}

ConversationPort* BaseConversationNode::GetPortSafety(std::string_view portName) const {
    if (StringUtils::IsBlank(portName)) return nullptr;
    for (const auto& port : ports)
        if (port->Name() == portName) return port.get();
    return nullptr;
}

void BaseConversationNode::GenerateDynamicPorts(size_t count, ConversationPort::Kind kind,
                                                ConversationPort::Direction direction, bool single,
                                                std::string_view fieldName) {
    const size_t old = GetDynamicPortList(fieldName).size();
    if (old == count) return;
    // Ports that stay keep their connections. Going from 3 to 1 leaves index 0 alone and erases 1
    // and 2; going from 1 to 3 adds 1 and 2.
    for (size_t i = 0; i < std::max(old, count); ++i) {
        const std::string portName = DynamicPortName(fieldName, i);
        if (i >= count) {
            std::erase_if(ports, [&](const auto& port) { return port->Name() == portName; });
        } else if (!GetPortSafety(portName)) {
            AddPort(portName, direction, kind, single, true);
        }
    }
}

std::optional<ConversationValue> BaseConversationNode::GetInputValue(std::string_view portName) const {
    ConversationPort* port = GetPortSafety(portName);
    if (!port || port->IsOutput() || !port->IsConnected()) return std::nullopt;
    // Only the first connection feeds an input; further ones are not asked.
    ConversationPort& source = *port->Connections().front();
    return source.Node().GetValue(source);
}

}  // namespace Dravik
