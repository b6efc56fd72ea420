#pragma once
// The plain board element, base of every element kind.
#include <vector>

#include "board/model/elements/IElement.h"
#include "items/values/Item.h"

namespace Dravik {

/// An element that merges by its chain and does nothing when tapped. Content sets whether a copy starts unlocked
/// ("enable"), marked as a bubble ("bubble"), and the extra drops placed around a merge result it was the target
/// of ("AdditionalDrop").
class SimpleMergeElement : public IElement {
    DESCRIBED(SimpleMergeElement, IElement)

public:
    static constexpr const char* _enableKey = "act";
    static constexpr const char* _bubbleKey = "bub";

    SimpleMergeElement() = default;
    explicit SimpleMergeElement(ElementData* data) : _elementData(data) {}

    ElementData* Data() const override { return _elementData; }
    IRecipe* Recipe() const final { return _recipe; }
    IBoard* Board() const final { return _board; }
    bool CanMove() const override { return IsEnable(); }
    bool IsEnable() const override { return _isEnable; }
    void IsEnable(bool value) override;
    bool IsBubble() const final { return _isBubble; }
    void IsBubble(bool value) final { _isBubble = value; }
    bool IsActivate() const final { return _isActivate; }
    Engine::Event<bool>& OnEnableStateChange() final { return onEnableStateChange; }
    void Tap() override {}
    bool CanDrop(IElement* merged) override;
    void OnDrop(IElement* merged) override;
    void Activate(IBoard* board, IRecipe* recipe) override;
    void DeActivate() override { _isActivate = false; }
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

    std::vector<Item> AdditionalDrop;

private:
    friend class ElementData;
    ElementData* _elementData = nullptr;
    bool _isEnable = true;
    IRecipe* _recipe = nullptr;
    IBoard* _board = nullptr;
    bool _isActivate = false;
    bool _isBubble = false;
    Engine::Event<bool> onEnableStateChange;
};

}  // namespace Dravik
