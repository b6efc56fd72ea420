/*
 * Links and unlinks ports so that both ends list each other, which lets a destroyed port take
 * itself out of its peers' lists.
 */
#include "dialogue/conversations/ConversationPort.h"

#include <algorithm>
#include <stdexcept>

namespace Dravik {

void ConversationPort::Connect(ConversationPort& other) {
    if (direction == other.direction) throw std::invalid_argument("a connection joins an output to an input");
    if (std::find(connections.begin(), connections.end(), &other) != connections.end()) return;
    ConversationPort& input = IsOutput() ? other : *this;
    // Comes after the duplicate check, so connecting the same pair again keeps the link and its
    // place in the order.
    if (input.single) input.DisconnectAll();
    connections.push_back(&other);
    other.connections.push_back(this);
}

void ConversationPort::DisconnectAll() {
    std::vector<ConversationPort*> old;
    old.swap(connections);
    for (ConversationPort* other : old) other->Drop(*this);
}

void ConversationPort::Drop(ConversationPort& other) { std::erase(connections, &other); }

}  // namespace Dravik
