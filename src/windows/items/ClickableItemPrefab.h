#pragma once
// The pulsing item chip of prices.
#include "engine/anim/Tweens.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

/// An item icon that swells and shrinks back once per `MaximazeIcon`, shows "count/need" and opens the item's
/// hint by id. Without its scale tween it does not pulse.
class ClickableItemPrefab : public ItemPrefab {
    DESCRIBED(ClickableItemPrefab, ItemPrefab)

public:
    using ItemPrefab::Init;
    /// "count/need", in the bad colour while count is below need.
    virtual void Init(int id, int count, int need);
    void Init(ItemData* itemData, const Engine::Color& color, const std::string& text);
    void Init(int id, const std::string& count, bool flag) override;
    void Init(DatabaseEntry* entry, const std::string& count, bool isActive, bool useFontColorSettings) override;
    void ShowHint() override;
    void MaximazeIcon();
    void MinIcon();

    int ItemId() const { return myId; }

protected:
    void OnCreate() override;

private:
    void PulseEnded();

    Engine::Ref<Engine::TweenScale> iconScaleTweener;
    int myId = -1;
};

}  // namespace Dravik
