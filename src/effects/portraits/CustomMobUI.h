#pragma once
// Fills a portrait slot with the character a window part asks for by key.
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "entities/CharacterPrefabs.h"

namespace Dravik {

class MobPrefabPool;

/// A window part that asks for characters by key.
class IUseUIMob {
public:
    virtual ~IUseUIMob() = default;
    virtual Engine::Event<const std::string&>& OnUIMobRequest() = 0;
};

/// Answers the requests of its window part (`_targetUI`, which must be an IUseUIMob) from its index: the first entry
/// with the asked key fills the slot, looping that character's animation; an unknown key changes nothing. Disabling
/// it clears the slot.
class CustomMobUI : public Engine::Component {
    DESCRIBED(CustomMobUI, Engine::Component)

public:
    struct IndexItem {
        DESCRIBED_STRUCT(IndexItem)
        std::string key;
        CharacterPrefabs::DisplayCharacter displayCharacter;
    };

    IUseUIMob* targetUI() const { return dynamic_cast<IUseUIMob*>(_targetUI.Get()); }
    void OnUIMobRequest(const std::string& key);

    std::vector<IndexItem> index;
    Engine::Ref<MobPrefabPool> mobPrefabPool;
    Engine::Ref<Engine::Component> _targetUI;

protected:
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace Dravik
