#pragma once
// The item view with a done mark for a held count.
#include <vector>

#include "engine/anim/Tween.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

/// Shows a done mark, animated after a start delay, once the player holds the needed count; its looks are
/// Marked and NotMarked. The animator stays stopped until the delay has passed on an active view. Missing parts
/// (mark, animator, looks) are skipped.
class MarkedItemPrefab : public ItemPrefab {
    DESCRIBED(MarkedItemPrefab, ItemPrefab)

public:
    enum class ItemMode : int32_t { Marked = 0, NotMarked = 1 };

    using ItemPrefab::Init;
    void Init(DatabaseEntry* entry, const Engine::Color& color, const std::string& text, bool isActive,
              bool useFontColorSettings) override;
    void Init(DatabaseEntry* entry, double needed, double owned, bool isActive, bool useFontColorSettings) override;
    /// `delay` seconds before the animator runs and the mark's tweens start.
    void Init(DatabaseEntry* entry, double needed, double owned, float delay, bool isActive, bool useFontColorSettings);
    virtual void ShowMark(float delay);

    int Mode() const;
    void Mode(int value);

protected:
    void OnCreate() override;
    void SetLook(int look);

    Engine::Ref<Engine::Node> Mark;
    Engine::Ref<Engine::Animator> Anims;
    std::vector<Engine::Ref<Engine::Tween>> tweeners;
    Engine::Ref<ModeSwitcher> modes;
};

}  // namespace Dravik
