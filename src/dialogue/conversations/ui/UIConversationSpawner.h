#pragma once
// Shows speaker portraits as the items of one list per position.
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "dialogue/conversations/IConversationSpawnerView.h"
#include "engine/scene/Component.h"

namespace Dravik {

class GUIList;
class UIConversationHolder;

/// Fills, for each phrase, the list of every speaker's position with that speaker's portrait, the speaking ones
/// last so that they are drawn on top. A position without a container, or a list item that is no speaker view,
/// is a content error and throws.
class UIConversationSpawner : public Engine::Component, public IConversationSpawnerView {
    DESCRIBED(UIConversationSpawner, Engine::Component)

public:
    struct Container {
        DESCRIBED_STRUCT(Container)
        std::string position;
        Engine::Ref<GUIList> list;
        bool reverted = false;
    };

    void Init(std::vector<ConversationSpeaker>& speakers) override;
    void Deinit() override;
    virtual void Spawn(const ConversationSpeaker& speaker);
    static bool SortSpeakers(const ConversationSpeaker& x, const ConversationSpeaker& y);

    Engine::Ref<UIConversationHolder> nameHolder;
    std::vector<Container> containers;

private:
    bool isInitialized = false;
    std::unordered_map<std::string, Container*> cashedContainers;
};

}  // namespace Dravik
