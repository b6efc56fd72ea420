#pragma once
// The shelf beside the board.
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/Type.h"
#include "board/model/IMergeCollection.h"
#include "core/json/ISerializable.h"
#include "items/values/UpgradeableValue.h"

namespace Dravik {

class ElementData;

/// Elements the player keeps off the board, up to a capacity raised by paid upgrades. Content names the elements
/// that may never be put in and those a new shelf holds.
class Inventory : public Engine::Object, public IMergeCollection, public ISerializable {
    DESCRIBED(Inventory, Engine::Object)

public:
    Engine::Event<const ElementPtr&>& OnElementAdded() override { return onElementAdded; }
    Engine::Event<const ElementPtr&>& OnElementRemoved() override { return onElementRemoved; }
    int32_t Count() const override { return static_cast<int32_t>(elements.size()); }
    UpgradeableValue& Size() { return size; }
    /// Puts a copy of each preset element in, as far as they fit.
    void Initialization() override;
    void Add(ElementPtr element) override;
    void AddFromPoint(ElementPtr element, const IElement*) override { Add(std::move(element)); }
    bool Remove(const IElement* element) override;
    void Clear() override { elements.clear(); }
    bool Contains(const IElement* element) const override;
    bool Contains(const ElementData* data) const;
    bool CanAdd(const IElement* element) const override;
    bool IsFull() const override;
    std::vector<ElementPtr> Elements() const override { return elements; }

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

    UpgradeableValue size;
    std::vector<std::string> blackList;
    std::vector<std::string> presetElements;

private:
    std::vector<ElementPtr> elements;
    Engine::Event<const ElementPtr&> onElementAdded;
    Engine::Event<const ElementPtr&> onElementRemoved;
};

}  // namespace Dravik
