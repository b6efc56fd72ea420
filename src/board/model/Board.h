#pragma once
// The merge grid.
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Object.h"
#include "base/Type.h"
#include "board/model/IBoard.h"
#include "core/json/ISerializable.h"

namespace Dravik {

class ElementData;
class MergeRecipeData;

/// One element placed on a new board: its definition, whether it starts unlocked, and an optional decorator (a
/// box or a bubble) that wraps it.
struct PresetElement {
    DESCRIBED_STRUCT(PresetElement)

public:
    PresetElement() = default;
    PresetElement(Int2 position, ElementData* elementData, ElementData* decorator, bool enable);

    Int2 Position() const { return position; }
    ElementData* GetElementData() const;
    ElementData* Decorator() const;
    bool Enable() const { return enable; }

    Int2 position{0, 0};
    std::string elementData;
    bool enable = true;
    std::string _decorator;

private:
    ElementData* data = nullptr;
    ElementData* decorator = nullptr;
};

/// A rectangle of cells, each empty or holding one element. It places, removes, moves and swaps elements, finds
/// free cells, remembers every definition ever placed, hands each placed element its chain and keeps the
/// selection. Content gives its size, the chains it uses (by name) and its presets; an unknown chain name is
/// logged and skipped. Positions outside the grid are refused, never an error.
class Board : public Engine::Object, public IBoard, public ISerializable {
    DESCRIBED(Board, Engine::Object)

public:
    Board() = default;
    Board(Int2 size, std::vector<MergeRecipeData*> recipes, std::vector<PresetElement> presets);

    Engine::Event<const ElementPtr&>& OnElementAdded() override { return onElementAdded; }
    Engine::Event<const ElementPtr&>& OnElementRemoved() override { return onElementRemoved; }
    Engine::Event<const ElementPtr&>& OnElementEnabled() override { return onElementEnabled; }
    Engine::Event<const ElementPtr&, Int2, Int2>& OnElementMoved() override { return onElementMoved; }
    Engine::Event<const ElementPtr&>& OnElementSelected() override { return onElementSelected; }

    Int2 Size() const override { return size; }
    int32_t Count() const override { return count; }
    const ElementPtr& SelectedElement() const override { return _selected; }
    void SelectedElement(ElementPtr value) override;
    const std::vector<PresetElement>& PresentElements() const { return presetElements; }

    void Initialization() override;
    /// Builds the chain of every definition, then places the presets.
    void SetPresetData();
    IRecipe* GetRecipe(const ElementData* data) const override;

    void Add(ElementPtr element, Int2 position) override;
    void Add(ElementPtr element) override;
    void AddFromPoint(ElementPtr element, const IElement* parent) override;
    bool Remove(Int2 position) override;
    bool Remove(const IElement* element) override;
    void Clear() override;
    bool Move(const IElement* element, Int2 to) override;
    bool Swap(const IElement* element1, const IElement* element2) override;
    void EnableElement(const IElement* element) override;

    const ElementPtr& GetItem(Int2 position) const override;
    Int2 GetItemPosition(const IElement* element) const override;
    bool IsFreeCell(Int2 position) const override;
    bool IsInside(Int2 position) const;
    bool Contains(const IElement* element) const override { return GetItemPosition(element) != kNoCell; }
    bool CanAdd(const IElement*) const override { return count < size.x * size.y; }
    bool IsFull() const override { return count >= size.x * size.y; }
    bool TryFindFreeCell(Int2& position) const override;
    bool TryFindFreeCellNearPoint(Int2& position, Int2 magnetPoint) const;
    bool ElementWasCreated(const ElementData* data) const;
    /// Elements of that definition the player may hand in: movable and unlocked.
    int32_t GetAvailiableCount(const ElementData* data) const;

    /// Calls `visit` with each element, column by column (x outer, y inner).
    template <typename F>
    void ForEach(F&& visit) const {
        for (int32_t x = 0; x < size.x; ++x) {
            for (int32_t y = 0; y < size.y; ++y) {
                if (const ElementPtr& element = Cell({x, y})) visit(element);
            }
        }
    }
    std::vector<ElementPtr> Elements() const override;

    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

    Int2 size{0, 0};
    std::vector<std::string> _recipes;
    std::vector<PresetElement> presetElements;

private:
    const ElementPtr& Cell(Int2 position) const;
    ElementPtr& Cell(Int2 position);

    std::vector<MergeRecipeData*> recipes;
    /// Ids of the definitions ever placed, sorted so that saves are stable.
    std::set<int32_t> knowElements;
    std::vector<ElementPtr> _elements;
    std::unordered_map<const ElementData*, IRecipe*> _recipesCash;
    int32_t count = 0;
    ElementPtr _selected;
    Engine::Event<const ElementPtr&> onElementAdded;
    Engine::Event<const ElementPtr&> onElementRemoved;
    Engine::Event<const ElementPtr&> onElementEnabled;
    Engine::Event<const ElementPtr&, Int2, Int2> onElementMoved;
    Engine::Event<const ElementPtr&> onElementSelected;
};

}  // namespace Dravik
