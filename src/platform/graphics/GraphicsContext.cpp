#include "platform/graphics/GraphicsContext.h"

#include <algorithm>
#include <vector>

#include "platform/graphics/GraphicsTypes.h"

namespace Engine {

namespace {

struct Contexts {
    uint64_t current = 0;
    // A window or two at a time.
    std::vector<uint64_t> alive;
};

Contexts& State() {
    static Contexts contexts;
    return contexts;
}

}  // namespace

uint64_t GraphicsContext::Current() { return State().current; }

bool GraphicsContext::Alive(uint64_t context) {
    const auto& alive = State().alive;
    return context && std::find(alive.begin(), alive.end(), context) != alive.end();
}

uint64_t GraphicsContext::Opened() {
    Contexts& contexts = State();
    contexts.current = NextGraphicsId();
    contexts.alive.push_back(contexts.current);
    return contexts.current;
}

void GraphicsContext::Closed(uint64_t context) {
    Contexts& contexts = State();
    std::erase(contexts.alive, context);
    if (contexts.current == context) contexts.current = 0;
}

}  // namespace Engine
