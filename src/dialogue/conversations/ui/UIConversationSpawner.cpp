/*
 * Rebuilds the speaker portraits from scratch for each phrase, as items of one list per position.
 * Init sorts the speakers, clears the lists and spawns each speaker into the list found by
 * position in cashedContainers. That map is filled on the first Init and points into containers,
 * so the vector must not be resized afterwards.
 */
#include "dialogue/conversations/ui/UIConversationSpawner.h"

#include <algorithm>
#include <stdexcept>

#include "base/Describe.h"
#include "dialogue/conversations/ui/UIConversationHolder.h"
#include "engine/scene/Node.h"
#include "gui/lists/GUIList.h"

namespace Dravik {

DESCRIBE(UIConversationSpawner)
DESCRIBE_NESTED(UIConversationSpawner::Container, UIConversationSpawnerContainer)

void UIConversationSpawner::Describe(Engine::Type<UIConversationSpawner>& type) {
    type.Field("nameHolder", &UIConversationSpawner::nameHolder);
    type.Field("containers", &UIConversationSpawner::containers);
}

void UIConversationSpawner::Container::Describe(Engine::Type<Container>& type) {
    type.Field("position", &Container::position);
    type.Field("list", &Container::list).Required();
    type.Field("reverted", &Container::reverted);
}

// Inactive speakers come first: with the stable sort, active A, inactive B and active C become B,
// A, C.
bool UIConversationSpawner::SortSpeakers(const ConversationSpeaker& x, const ConversationSpeaker& y) {
    return !x.IsActive() && y.IsActive();
}

void UIConversationSpawner::Init(std::vector<ConversationSpeaker>& speakers) {
    if (!isInitialized) {
        // If two containers share a position, the later one receives the speakers.
        for (Container& container : containers) cashedContainers[container.position] = &container;
        isInitialized = true;
    }
    std::stable_sort(speakers.begin(), speakers.end(), SortSpeakers);
    // Clears each list, including those of positions that nobody takes in this phrase.
    for (Container& container : containers)
        if (container.list) container.list->Clear();
    for (const ConversationSpeaker& speaker : speakers) {
        // With several active speakers the label is set by each in turn, and the last one with a
        // character keeps it.
        if (nameHolder && speaker.IsActive()) nameHolder->Init(speaker);
        Spawn(speaker);
    }
}

// Relies on the map that Init fills; before the first Init no position is found and the call
// throws.
void UIConversationSpawner::Spawn(const ConversationSpeaker& speaker) {
    auto found = cashedContainers.find(speaker.Position());
    if (found == cashedContainers.end() || !found->second->list)
        throw std::runtime_error(GetNode().Name() + ": no list for the speaker position \"" + speaker.Position() +
                                 "\"");
    GUIItem* item = found->second->list->GetItem(GUIList::Condition(), true);
    auto* view = dynamic_cast<IConversationSpeakerView*>(item);
    if (!view) throw std::runtime_error(GetNode().Name() + ": a speaker list item is no speaker view");
    view->Init(speaker, found->second->reverted);
    // Drawn over the others of its list.
    if (view->IsActive())
        view->ViewNode().SetSiblingIndex(static_cast<int>(view->ViewNode().Parent()->Children().size()) - 1);
}

void UIConversationSpawner::Deinit() {
    // Before the first Init nothing has been spawned, so the lists are left alone.
    if (!isInitialized) return;
    for (Container& container : containers)
        if (container.list) container.list->Clear();
}

}  // namespace Dravik
