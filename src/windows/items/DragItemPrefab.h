#pragma once
// The item view that the player drags out of a recipe or tool list onto a target.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "base/Event.h"
#include "billing/bonuses/BonusItemRegenerate.h"
#include "engine/input/PointerHandlers.h"
#include "entities/production/ItemCraftData.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Engine {
class Animator;
class Canvas;
}  // namespace Engine

namespace Dravik {

class EntityCategorySettings;
class UIValueSlider;

/// Shows a recipe's product or one of its components with the held count, a level lock and an optional countdown;
/// dragged, its icon leaves the slot and follows the finger, and on release it snaps back and tells through static
/// events which entry was dragged and whether the drag counts. The drop target decides what a drag that counts
/// does. Drags of an inactive or non-draggable view are ignored; missing parts (bar, background, level text, star,
/// animators) are skipped.
class DragItemPrefab : public ItemPrefab,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
    DESCRIBED(DragItemPrefab, ItemPrefab)

public:
    enum class ItemMode : int32_t { Enough = 0, NotEnough = 1, Inactive = 2 };

    using DragStarDelegate = Engine::Event<int32_t>;
    using DragEndDelegate = Engine::Event<int32_t, bool>;
    /// The entry id of the view whose drag began.
    static inline DragStarDelegate OnDragStart;
    /// The entry id and whether the drag was cancelled (released within 64 pixels of the press), raised once the
    /// icon is back in its slot; `OnAfterDragEnd` follows with the same values.
    static inline DragEndDelegate OnDragEnd;
    static inline DragEndDelegate OnAfterDragEnd;
    /// A release nearer than this to the press, in screen pixels, cancels the drag.
    static constexpr float CancelDistance = 64;

    using ItemPrefab::Init;
    /// An empty slot picture of the owning building's category.
    void Init(const Engine::SpriteHandle& basket, EntityCategorySettings* ownerCategory, bool isActive);
    /// A recipe: its product, or the component at `componentIndex` (0 or more with components), locked below the
    /// recipe's level unless `isActive` is given as true; with `showItemCount` the held count.
    void Init(const ItemCraftData* recipe, EntityCategorySettings* ownerCategory, bool showItemCount,
              int32_t componentIndex, std::optional<bool> isActive = std::nullopt);
    void Init(DatabaseEntry* entry, const Engine::Color& color, const std::string& text, bool isActive,
              bool useFontColorSettings) override;
    void Init(DatabaseEntry* entry, double needed, double owned, bool isActive, bool useFontColorSettings) override;
    void Init() override;
    void Deinit() override;

    /// Chooses the count refresher for `ActionOnDrag`: the recipe's item shown, or the view's entry.
    void UpdateTextOnDrag();
    void SetInactiveText(const std::string& text);
    void ShowBG(bool visible);
    /// A countdown to `nextTimer` (game-clock seconds) of `duration` seconds on the bar; `onEnd` when it passes.
    void StartTimer(int64_t nextTimer, int32_t duration, std::function<void()> onEnd);
    void StopTimer();
    void SetProgress(float progress);
    void SetAnimSpeed(float speed);

    void ShowHint() override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    /// Only a custom tap handler answers a tap: the hint has opened at the press.
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

    const ItemCraftData* Recipe() const { return recipe; }
    ItemData* RecipeItemShown() const { return recipeItemShown; }
    bool IsDragging() const { return isDragging; }
    int Mode() const;
    void Mode(int value);
    EntityCategorySettings* OwnerSettings() const { return ownerSettings; }
    int64_t TimerNext() const { return timerNext; }

    int32_t tagFreeSeed = 0;
    Engine::Ref<Engine::Node> BG;
    Engine::Ref<Engine::Node> DragParent;
    Engine::Ref<Engine::Text> NeedLevelText;
    Engine::Ref<Engine::Node> NeedLevelStar;
    Engine::Ref<Engine::Animator> DragAnim;
    Engine::Ref<Engine::Node> ProgressPanel;
    Engine::Ref<UIValueSlider> Progress;
    Engine::Color DefaultTextColor{1, 1, 1, 1};
    Engine::Ref<Engine::Canvas> myCanvas;
    std::string appearAnimationName = "Stop";
    std::string stopAppearAnimationName = "StopEnd";
    bool useBonusTag = false;
    bool Draggable = true;
    std::string freeSeedsBonus;
    Engine::Ref<ModeSwitcher> modes;
    std::function<void()> ActionOnDrag;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ReturnToSlot();
    void SetLook(ItemMode look);
    void RefreshRecipeCount();
    void RefreshEntryCount();
    void Tick();
    void ShowToolHint();
    BonusItemRegenerate* FindTool(int32_t itemId);

    Engine::Ref<Engine::Node> DefeaultParent;
    Engine::Vec3 DefaultScale{1};
    int DefaultSiblingIndex = 0;
    EntityCategorySettings* ownerSettings = nullptr;
    const ItemCraftData* recipe = nullptr;
    ItemData* recipeItemShown = nullptr;
    bool isDragging = false;
    bool listening = false;
    int64_t timerNext = -1;
    int32_t timerDuration = 0;
    std::function<void()> onTimerEnd;

    /// The refilling-tool bonuses by their item's id, built on first use and never again.
    std::map<int32_t, Engine::Ref<BonusItemRegenerate>> indexTool;
    bool indexToolBuilt = false;
};

}  // namespace Dravik
