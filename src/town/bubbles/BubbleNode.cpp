/*
 * Keeps the keyed groups of one anchor and decides which one is active. Adding a group, or losing
 * one through its OnRemove event, leads to UpdateVisibility, which switches the nodes and records
 * the choice in groupActive. Removal is handed to the group itself, which reports back when it is
 * destroyed. A static list of anchors carries the global hidden state to those already made, while
 * OnCreate applies it to new ones.
 */
#include "town/bubbles/BubbleNode.h"

#include <algorithm>

#include "base/Describe.h"
#include "town/bubbles/BubbleGroup.h"

namespace Dravik {

DESCRIBE(BubbleNode)
void BubbleNode::Describe(Engine::Type<BubbleNode>&) {}

const Engine::Key BubbleNode::nullKey("bubble group without a key");

void BubbleNode::OnCreate() {
    existingNode.emplace_back(this);
    UpdateHidden();
}

void BubbleNode::OnDestroy() {
    std::erase_if(existingNode, [this](const Engine::Ref<BubbleNode>& node) { return !node || node.Raw() == this; });
}

BubbleGroup* BubbleNode::GroupAdd(Engine::Key key, int priority, bool recreateIfExists) {
    if (key.IsNone()) key = nullKey;
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& entry) { return entry.first == key; });
    if (it != groups.end()) {
        BubbleGroup* existing = it->second.Get();
        // The existing group keeps its old priority; the argument is ignored.
        if (existing && !recreateIfExists) return existing;
        groups.erase(it);
        if (existing) {
            // Unsubscribed first, so the old group's end does not reach OnGroupRemoved and bring
            // another group into view just before the new one is made.
            existing->OnRemove.RemoveAll(Engine::Key(this));
            existing->RemoveGroupForced();
        }
    }
    const std::string name = key.Text().empty() ? fmt::format("group {}", key.Value()) : std::string(key.Text());
    Engine::Node* object = GetNode().AddChild(name);
    // Kept inactive until owner, key and priority are set; UpdateVisibility wakes it if it wins.
    object->SetActive(false);
    auto* group = object->AddComponent<BubbleGroup>();
    group->Owner = Engine::Ref<BubbleNode>(this);
    group->Key = key;
    group->Priorty = priority;
    groups.emplace_back(key, Engine::Ref<BubbleGroup>(group));
    group->OnRemove.Add(this, &BubbleNode::OnGroupRemoved);
    UpdateVisibility();
    return group;
}

void BubbleNode::OnGroupRemoved(BubbleGroup* group) {
    std::erase_if(groups, [group](const auto& entry) { return entry.second.Raw() == group || !entry.second; });
    UpdateVisibility();
}

void BubbleNode::UpdateVisibility() {
    BubbleGroup* pick = nullptr;
    BubbleGroup* shown = nullptr;
    for (const auto& [key, held] : groups) {
        BubbleGroup* group = held.Get();
        if (!group || group->GetNode().IsDestroying()) continue;
        // With priorities 0, 5 and 5, the later sibling of the two fives wins. A group still
        // hiding its bubbles takes part until its node is being destroyed.
        if (!pick || group->Priorty > pick->Priorty ||
            (group->Priorty == pick->Priorty && group->GetNode().SiblingIndex() > pick->GetNode().SiblingIndex()))
            pick = group;
        if (group->GetNode().ActiveSelf()) shown = group;
    }
    // Recorded before the switch, because SetActive can raise OnHide and OnShow, whose handlers
    // may ask for the active group.
    groupActive = Engine::Ref<BubbleGroup>(pick);
    if (pick == shown) return;
    if (shown) shown->GetNode().SetActive(false);
    if (pick) pick->GetNode().SetActive(true);
}

BubbleGroup* BubbleNode::operator[](int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return groups[static_cast<size_t>(index)].second.Get();
}

BubbleGroup* BubbleNode::GroupGetActive() const { return groupActive.Get(); }

BubbleGroup* BubbleNode::GroupFind(Engine::Key key) const {
    if (key.IsNone()) key = nullKey;
    for (const auto& [held, group] : groups)
        if (held == key) return group.Get();
    return nullptr;
}

Engine::RoutineHandle BubbleNode::GroupRemove(Engine::Key key, float delay, float animationDelay) {
    return GroupRemove(GroupFind(key), delay, animationDelay);
}

Engine::RoutineHandle BubbleNode::GroupRemove(BubbleGroup* group, float delay, float animationDelay) {
    return group ? group->RemoveGroup(delay, animationDelay) : Engine::RoutineHandle();
}

Engine::RoutineHandle BubbleNode::GroupRemove() { return GroupRemove(GroupGetActive(), 0, 0.1f); }

Engine::RoutineHandle BubbleNode::GroupRemoveAll(float delay, float animationDelay) {
    if (groups.empty()) return {};
    // An inactive group is destroyed inside RemoveGroup and leaves the list at once, hence the
    // copy. The handle returned is the first one running in group order, not necessarily the one
    // that ends last.
    std::vector<Engine::Ref<BubbleGroup>> snapshot;
    for (const auto& [key, group] : groups) snapshot.push_back(group);
    std::vector<Engine::RoutineHandle> handles(snapshot.size());
    for (size_t i = snapshot.size(); i-- > 0;)
        if (snapshot[i]) handles[i] = snapshot[i]->RemoveGroup(delay, animationDelay);
    for (const auto& handle : handles)
        if (handle.IsRunning()) return handle;
    return {};
}

void BubbleNode::SetHidden(bool hidden) {
    if (hidden) {
        OnHidden.Raise();
        OnHidden.Clear();
    }
    // The two states are opposites, so equality means the node needs switching.
    if (GetNode().ActiveSelf() == hidden) GetNode().SetActive(!hidden);
}

void BubbleNode::SetGlobalHidden(bool hidden) {
    // Set before the loop, so an anchor created by a handler meanwhile starts in the same state.
    isGlobalHidden = hidden;
    std::erase_if(existingNode, [](const Engine::Ref<BubbleNode>& node) { return !node; });
    const std::vector<Engine::Ref<BubbleNode>> snapshot = existingNode;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        if (*it) (*it)->SetHidden(hidden);
}

}  // namespace Dravik
