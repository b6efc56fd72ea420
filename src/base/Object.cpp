/*
 * Gives objects their ids and life tokens, and texts their key values. Both share one 64-bit
 * space: objects count up from 1, while a text gets its index in a locked table with the top bit
 * set, so equal texts yield equal keys.
 */
#include "base/Object.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/Key.h"
#include "base/Type.h"

namespace Engine {
namespace {

std::atomic<uint64_t> nextObjectId{1};

/// Text keys live in the upper half of the id space, so they never meet an object's id.
constexpr uint64_t kTextKeyBit = 1ull << 63;

struct TextKeys {
    std::mutex lock;
    std::unordered_map<std::string, uint64_t> ids;
    // A deque, since adding at the end leaves earlier strings in place and the views handed out by
    // Key::Text stay valid.
    std::deque<std::string> texts;
};

TextKeys& Texts() {
    static TextKeys keys;
    return keys;
}

}  // namespace

Object::Object() : life(std::make_shared<LifeToken>()) { life->id = nextObjectId.fetch_add(1); }

Object::~Object() { life->alive = false; }

Key::Key(std::string_view text) {
    auto& keys = Texts();
    std::lock_guard guard(keys.lock);
    auto [it, added] = keys.ids.try_emplace(std::string(text), kTextKeyBit | keys.texts.size());
    if (added) keys.texts.emplace_back(text);
    value = it->second;
}

std::string_view Key::Text() const {
    if (!(value & kTextKeyBit)) return {};
    auto& keys = Texts();
    std::lock_guard guard(keys.lock);
    return keys.texts[value & ~kTextKeyBit];
}

}  // namespace Engine
