#pragma once
// Places speaker portraits in fixed slots per position.
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "dialogue/conversations/IConversationSpawnerView.h"
#include "engine/scene/Component.h"

namespace Dravik {

class UIConversationHolder;

/// Shows each speaker at a slot of its position, active speakers first; a speaker past the last slot shares the
/// last one. The same character at the same position keeps its portrait from phrase to phrase; portraits that
/// leave wait in their position's pool. Speakers without a character get no portrait. A position without a
/// template is a content error, thrown when a speaker stands there.
class UIConversationPositionedSpawner : public Engine::Component, public IConversationSpawnerView {
    DESCRIBED(UIConversationPositionedSpawner, Engine::Component)

public:
    struct Prefab {
        DESCRIBED_STRUCT(Prefab)
        Engine::Ref<Engine::Component> view;
        std::vector<std::string> positions;
    };
    struct Container {
        DESCRIBED_STRUCT(Container)
        std::string position;
        bool reverted = false;
        Engine::Ref<Engine::Node> spawn;
        Engine::Ref<Engine::Node> despawn;
        std::vector<Engine::Ref<Engine::Node>> points;
    };
    struct Setting {
        Engine::Ref<Engine::Component> Prefab;
        bool Reverted = false;
        Engine::Vec3 SpawnPoint{0};
        Engine::Vec3 DespawnPoint{0};
        std::vector<Engine::Vec3> Points;
    };

    void Init(std::vector<ConversationSpeaker>& speakers) override;
    void Deinit() override;
    /// The portrait shown for the speaker, or none.
    IConversationSpeakerView* GetView(const ConversationSpeaker& speaker);
    static bool SortSpeakers(const ConversationSpeaker& x, const ConversationSpeaker& y);

    Engine::Ref<UIConversationHolder> nameHolder;
    Engine::Ref<Engine::Node> parent;
    std::vector<Prefab> prefabs;
    std::vector<Container> containers;

private:
    using Shown = std::vector<std::pair<ConversationSpeaker, IConversationSpeakerView*>>;
    void Build();
    void Spawn(const ConversationSpeaker& speaker, size_t order);
    void Despawn(const ConversationSpeaker& speaker);
    IConversationSpeakerView* CreateView(const ConversationSpeaker& speaker);
    void InitView(IConversationSpeakerView& view, const ConversationSpeaker& speaker);
    void DeinitView(IConversationSpeakerView& view, const std::string& position);
    void Move(IConversationSpeakerView& view, Engine::Vec3 to);
    Setting& SettingOf(const std::string& position);

    bool isInitialized = false;
    std::vector<std::pair<std::string, Setting>> settings;
    std::vector<std::pair<std::string, size_t>> orders;
    std::vector<std::pair<std::string, Shown>> speakers;
    std::vector<std::pair<std::string, std::deque<IConversationSpeakerView*>>> speakerPool;
};

}  // namespace Dravik
