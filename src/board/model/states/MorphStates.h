#pragma once
// The element states that merge, wait for a tap, need feeding or vanish.
#include <map>
#include <string>
#include <vector>

#include "board/model/states/MergeElementState.h"

namespace Dravik {

class ElementData;
class MergeRecipeData;

/// Merges by the element's own chain; taps do nothing.
class MorphOnMerge : public MergeElementState {
    DESCRIBED(MorphOnMerge, MergeElementState)

public:
    bool CanMerge() const { return _canMerge; }
    void CanMerge(bool value) { _canMerge = value; }
    void OnTap() override {}
    bool CanDrop(IElement* dropped) override;
    void OnDrop(IElement* dropped) override;

    bool _canMerge = true;

protected:
    /// The drop by the element's own chain, whatever an override of `CanDrop` says.
    void MergeByOwnRecipe(IElement* dropped);
    bool CanMergeByOwnRecipe(IElement* dropped) const;
};

/// Merges by a chain of its own ("recipe"), and by the element's chain first when `useDefaultRecipe` is set.
class CustomMorphOnMerge : public MorphOnMerge {
    DESCRIBED(CustomMorphOnMerge, MorphOnMerge)

public:
    bool CanDrop(IElement* dropped) override;
    void OnDrop(IElement* dropped) override;
    MergeRecipeData* Recipe() const;

    std::string _recipe;
    bool _useDefaultRecipe = true;
};

/// A state with a successor, named by its index in the machine's list ("next").
class NextState : public MorphOnMerge {
    DESCRIBED(NextState, MorphOnMerge)

public:
    MergeElementState* Next() const;
    void Next(const MergeElementState* state);
    /// Moves to the successor; without one the current state stays.
    void GoToNext() { GoToState(Next()); }

    int32_t _next = -1;
};

/// Moves on at a tap.
class WaitClick : public NextState {
    DESCRIBED(WaitClick, NextState)

public:
    void OnTap() override { GoToNext(); }
};

/// Takes the listed elements dropped on it and moves on once all were given. What was given is kept while the
/// state is current and saved with it ("n"), so a restart or a trip to the shelf loses nothing.
class NeedDropToNext : public NextState {
    DESCRIBED(NeedDropToNext, NextState)

public:
    struct NeedItemsData {
        DESCRIBED_STRUCT(NeedItemsData)

    public:
        ElementData* Data() const;

        std::string data;
        int32_t count = 1;
    };

    const std::vector<NeedItemsData>& NeedDropElementData() const { return _needDropElementData; }
    const std::map<int32_t, int32_t>& DropElements() const { return _dropElements; }

    void OnInitialization() override;
    void Reset() override;
    bool CanDrop(IElement* dropped) override;
    void OnDrop(IElement* dropped) override;
    std::optional<JsonObject> Serialize() override;
    void Deserialize(const JsonObject* data) override;

    std::vector<NeedItemsData> _needDropElementData;

private:
    const NeedItemsData* Find(const IElement* dropped) const;
    int32_t Given(int32_t id) const;

    std::map<int32_t, int32_t> _dropElements;
};

/// Takes its element off the board as soon as it is entered.
class RemoveFromBoardState : public MorphOnMerge {
    DESCRIBED(RemoveFromBoardState, MorphOnMerge)

public:
    static inline Engine::Event<IElement*> OnRemove;
    void Enable() override;
};

}  // namespace Dravik
