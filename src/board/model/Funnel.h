#pragma once
// Elements won away from the board, waiting to be put on it.
#include <list>

#include "base/Object.h"
#include "base/Type.h"
#include "board/model/IMergeCollection.h"
#include "core/json/ISerializable.h"

namespace Dravik {

/// A first-in first-out queue of elements that the funnel view puts on the board one by one. It has no capacity.
class Funnel : public Engine::Object, public IMergeCollection, public ISerializable {
    DESCRIBED(Funnel, Engine::Object)

public:
    Engine::Event<const ElementPtr&>& OnElementAdded() override { return onElementAdded; }
    Engine::Event<const ElementPtr&>& OnElementRemoved() override { return onElementRemoved; }
    int32_t Count() const override { return static_cast<int32_t>(elements.size()); }
    void Initialization() override {}
    void Add(ElementPtr element) override;
    void AddFromPoint(ElementPtr element, const IElement*) override { Add(std::move(element)); }
    bool Remove(const IElement* element) override;
    /// The front element, taken out; null when the queue is empty.
    ElementPtr Dequeue();
    /// The front element, left in place; null when the queue is empty.
    const ElementPtr& Peek() const;
    void Clear() override { elements.clear(); }
    bool Contains(const IElement* element) const override;
    bool CanAdd(const IElement*) const override { return true; }
    bool IsFull() const override { return true; }
    std::vector<ElementPtr> Elements() const override { return {elements.begin(), elements.end()}; }

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

private:
    std::list<ElementPtr> elements;
    Engine::Event<const ElementPtr&> onElementAdded;
    Engine::Event<const ElementPtr&> onElementRemoved;
};

}  // namespace Dravik
