#pragma once
// One conversation at a time per kind of view.
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Dravik {

class Conversation;

/// Per kind of view, the runs waiting for it in order; the first one plays. When it leaves, the next one begins
/// at once. Runs in ignored kinds of view (the empty view) never wait. A player load empties every list.
class ConversationQueue {
public:
    static void Enqueue(const std::shared_ptr<Conversation>& conversation);
    /// Whether the run may play now: nothing waits for its kind of view, or it is the first.
    static bool IsEmpty(Conversation& conversation);
    static void Dequeue(Conversation& conversation);
    static void Ignore(std::type_index viewType);
    static size_t Waiting(std::type_index viewType);
    /// Forgets every run (tests, restarts).
    static void Reset();

private:
    static std::type_index TypeOf(Conversation& conversation);
    static void Watch();

    static inline std::unordered_map<std::type_index, std::vector<std::shared_ptr<Conversation>>> queue;
    static inline std::unordered_set<std::type_index> ignoreViews;
    static inline bool watching = false;
};

}  // namespace Dravik
