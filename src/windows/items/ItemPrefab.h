#pragma once
// The icon view through which lists, dialogs, hints and counters show an item or an entity kind.
#include <any>
#include <string>
#include <vector>

#include "base/Event.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/IconPrefab.h"
#include "items/values/Item.h"

namespace Dravik {

class DatabaseEntry;
class ItemData;
class PlayerItems;

/// Shows an item or an entity kind as an icon with a count or a short text, coloured by whether the player holds
/// enough and greyed when inactive; a tap opens the item hint (or the custom tap handler). Every `Init` form
/// fully redraws the view; only the needed-against-owned form follows the player's count afterwards. A null item
/// shows "?" without an icon; missing parts (label, panel, animator, show button) are skipped.
class ItemPrefab : public IconPrefab,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IPointerClickHandler {
    DESCRIBED(ItemPrefab, IconPrefab)

public:
    using IconPrefab::Init;
    void Init(const IItem* item, bool showWithOwnedCount, bool isActive, bool useFontColorSettings);
    void Init(ItemData* itemData, double count, bool showWithOwnedCount, bool isActive, bool useFontColorSettings);
    /// The base display every form but the sprite form ends in; kinds override it to add their look.
    virtual void Init(DatabaseEntry* entry, const Engine::Color& color, const std::string& text, bool isActive,
                      bool useFontColorSettings);
    virtual void Init(DatabaseEntry* entry, const std::string& text, bool isActive, bool useFontColorSettings);
    /// "owned/needed" in the good or bad colour (only "needed" from a sum of 200), kept up to date.
    virtual void Init(DatabaseEntry* entry, double needed, double owned, bool isActive, bool useFontColorSettings);
    /// The same for an item, so that an item with two counts picks this form over the count form above.
    void Init(ItemData* item, double needed, double owned, bool isActive, bool useFontColorSettings) {
        Init(static_cast<DatabaseEntry*>(item), needed, owned, isActive, useFontColorSettings);
    }
    /// The item of that id with the text; the flag is the active state, palette colouring is always on.
    virtual void Init(int itemId, const std::string& text, bool useFontColorSettings);
    /// The label is `mask` with each "{i}" replaced by the i-th text; without a mask the first text.
    void Init(ItemData* entryData, const std::vector<std::string>& texts, bool isActive, bool useFontColorSettings);
    void Init(const Engine::SpriteHandle& sprite, DatabaseEntry* databaseEntry, const std::string& text,
              bool useFontColorSettings);

    /// The mask with every "{i}" replaced by the i-th text, as plain text.
    static std::string FormatMask(std::string mask, const std::vector<std::string>& texts);
    /// The number in plain decimal form with a point, without a group separator: 1500, 2.5.
    static std::string PlainNumber(double value);

    virtual void ShowHint();
    void HideHint();
    void PlayAnimation(const std::string& name);
    /// For the show-the-source button: the item's producers, or the player's nearest entity of the kind.
    void ShowItemSource();

    DatabaseEntry* Entry() const { return entry; }
    void Entry(DatabaseEntry* value) { entry = value; }
    int32_t EntryID() const;
    /// A handler here replaces the hint on a tap; windows use views as buttons this way.
    Engine::Event<ItemPrefab&>& OnTapCustom() { return onTapCustom; }

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;

    bool showHint = false;
    bool isPurchasable = false;
    std::string mask;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void ApplyDataContext(const std::any& data) override;
    /// Stops following the player's count and forgets what was followed.
    void Unfollow();

    /// What the last needed-against-owned form showed; followed until another form or a disable.
    DatabaseEntry* currentItem = nullptr;
    double currentItemOwned = 0;
    double currentItemNeeded = 0;
    bool currentItemIsActive = true;
    bool currentUseFontColorSettings = true;

    Engine::Ref<Engine::Node> ClickTarget;
    Engine::Ref<Engine::Button> InstantShowButton;
    bool ShowFulfilled = false;

private:
    void DisplayEntry(DatabaseEntry* shown, const Engine::Color& color, const std::string& text, bool isActive,
                      bool useFontColorSettings);
    void ItemsUpdated(int32_t id, double count);
    void SetShowButton(bool visible);

    DatabaseEntry* entry = nullptr;
    Engine::Event<ItemPrefab&> onTapCustom;
    Engine::Ref<PlayerItems> followed;
};

}  // namespace Dravik
