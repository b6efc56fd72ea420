/*
 * Links a component that raises requests by key to a portrait slot: `OnCreate` subscribes to its
 * event, and each request is looked up in `index` and handed to `mobPrefabPool`.
 */
#include "effects/portraits/CustomMobUI.h"

#include <stdexcept>

#include "base/Describe.h"
#include "effects/portraits/MobPrefabPool.h"
#include "engine/scene/Node.h"

namespace Dravik {

DESCRIBE(CustomMobUI)
DESCRIBE_NESTED(CustomMobUI::IndexItem, CustomMobUIIndexItem)

void CustomMobUI::Describe(Engine::Type<CustomMobUI>& type) {
    type.Field("index", &CustomMobUI::index);
    type.Field("mobPrefabPool", &CustomMobUI::mobPrefabPool).Required();
    type.Field("_targetUI", &CustomMobUI::_targetUI).Required();
}

void CustomMobUI::IndexItem::Describe(Engine::Type<IndexItem>& type) {
    type.Field("key", &IndexItem::key);
    type.Field("displayCharacter", &IndexItem::displayCharacter);
}

void CustomMobUI::OnCreate() {
    IUseUIMob* target = targetUI();
    // `_targetUI` can hold any component, so a wrong one only shows up in the cast; throwing here
    // reports it at creation, with the node's name.
    if (!target) throw std::runtime_error(GetNode().Name() + ": the target of CustomMobUI asks for no characters");
    target->OnUIMobRequest().Add(this, &CustomMobUI::OnUIMobRequest);
}

void CustomMobUI::OnUIMobRequest(const std::string& key) {
    if (!mobPrefabPool) return;
    for (const IndexItem& item : index) {
        if (item.key != key) continue;
        const std::string* prefab = item.displayCharacter.GetPrefab();
        // An entry without a prefab passes an empty path, which the pool takes as no template, so
        // the character already shown stays.
        mobPrefabPool->Init(prefab ? *prefab : std::string(), item.displayCharacter.Animation, true);
        return;
    }
}

void CustomMobUI::OnDisable() {
    if (mobPrefabPool) mobPrefabPool->Deinit();
}

}  // namespace Dravik
