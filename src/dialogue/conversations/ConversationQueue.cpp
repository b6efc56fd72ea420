/*
 * Keeps a list of shared runs per class of view, whose front is the run allowed to play. `Enqueue`
 * appends a run, `IsEmpty` tells it whether it may start, and `Dequeue` removes it and begins the
 * new front. The lists are static, so all callers share them.
 */
#include "dialogue/conversations/ConversationQueue.h"

#include <algorithm>

#include "dialogue/conversations/Conversation.h"
#include "player/Player.h"

namespace Dravik {

std::type_index ConversationQueue::TypeOf(Conversation& conversation) {
    IConversationView& view = conversation.View();
    // `typeid` on a reference yields the view's dynamic class, so two view objects of the same
    // class share one list.
    return std::type_index(typeid(view));
}

void ConversationQueue::Watch() {
    if (watching) return;
    watching = true;
    ignoreViews.insert(std::type_index(typeid(Conversation::EmptyView)));
    Player::OnBeforeLoad.Add(Engine::Key("ConversationQueue"), [](Player*, bool) {
        for (auto& [type, list] : queue) list.clear();
    });
}

void ConversationQueue::Enqueue(const std::shared_ptr<Conversation>& conversation) {
    Watch();
    const std::type_index type = TypeOf(*conversation);
    // An ignored run gets no list entry, so `Dequeue` later finds nothing to remove and starts
    // nothing.
    if (ignoreViews.contains(type)) return;
    auto& list = queue[type];
    if (std::find(list.begin(), list.end(), conversation) == list.end()) list.push_back(conversation);
}

bool ConversationQueue::IsEmpty(Conversation& conversation) {
    Watch();
    auto found = queue.find(TypeOf(conversation));
    if (found == queue.end() || found->second.empty()) return true;
    return found->second.front().get() == &conversation;
}

void ConversationQueue::Dequeue(Conversation& conversation) {
    Watch();
    auto found = queue.find(TypeOf(conversation));
    if (found == queue.end()) return;
    auto& list = found->second;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& queued) { return queued.get() == &conversation; });
    if (it == list.end()) return;
    list.erase(it);
    if (list.empty()) return;
    // This copy keeps the run alive during `Begin`, even if that call leads back here and erases
    // it from the list.
    std::shared_ptr<Conversation> next = list.front();
    next->Begin(&next->View());
}

void ConversationQueue::Ignore(std::type_index viewType) {
    Watch();
    ignoreViews.insert(viewType);
}

size_t ConversationQueue::Waiting(std::type_index viewType) {
    auto found = queue.find(viewType);
    return found == queue.end() ? 0 : found->second.size();
}

void ConversationQueue::Reset() {
    queue.clear();
    ignoreViews.clear();
    watching = false;
    // Removed together with the flag, so the next `Watch` adds the handler once rather than a
    // second time.
    Player::OnBeforeLoad.RemoveAll(Engine::Key("ConversationQueue"));
}

}  // namespace Dravik
