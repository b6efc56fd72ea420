#pragma once
// The hint bubble that explains an item, an entity kind, a recipe or any titled text.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "items/values/Item.h"
#include "windows/hints/UIHint.h"

namespace Dravik {

class EntityData;
struct ItemCraftData;

/// Shows a title, an optional icon and description, item entries, a timer, a where-to-get-it button and a
/// purchase button, placed beside what was tapped; it closes at the next tap, at a second tap on the same target
/// and when the window it was opened over closes. Each new content starts from an empty bubble. A null item,
/// entity, recipe or item list, or a hint that may not open, shows nothing.
class UIItemHint : public UIHint {
    DESCRIBED(UIItemHint, UIHint)

public:
    UIItemHint();

    void Init(const Item* item, Engine::Node* tapTarget);
    void Init(ItemData* item, Engine::Node* tapTarget);
    void Init(const std::string* title, const std::string* description, const Engine::SpriteHandle& icon,
              Engine::Node* tapTarget, std::function<void()> showAction);
    void Init(EntityData* entity, Engine::Node* tapTarget);
    void Init(const ItemCraftData* recipe, Engine::Node* tapTarget, bool free);
    void Init(const std::string& title, const std::vector<Item>* items, const std::string* description,
              Engine::Node* tapTarget);
    /// Serves `GUIController.ShowHint`.
    void Init(Engine::Node* target, const HintData& data) override;
    void OnInit(Engine::Node* tapTarget) override;

    /// False when it may not open, or when the same target was tapped again (which closes it). A true answer
    /// always starts from an empty bubble.
    bool TryOpenHint(Engine::Key target, Engine::Node* tapTarget);
    void RefreshTimer();
    /// Closes the windows and the hint, then on the next frame shows where the item comes from.
    void ShowItem(ItemData* item);
    void HideShowButton();

    WindowBase* owner() const { return _owner.Get(); }
    void owner(WindowBase* value);
    ItemData* TargetItem() const { return targetItem; }
    const HintData& Data() const { return data; }

protected:
    void Initialize() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void ResetContent();
    void OwnerClosed();
    void SetDescription(const std::string* text, bool localize);
    void FitDescription(const std::string* text, float factor);
    void FillEntries(const std::vector<Item>& entries);
    void HidePurchase();
    void Show(Engine::Component* part, bool visible);

    Engine::Ref<Engine::Ui::Image> sourceImage;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<GUIList> componentsItems;
    Engine::Ref<Engine::Text> freeText;
    Engine::Ref<Engine::Node> timePanel;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Text> timeDescription;
    Engine::Ref<Engine::Button> ShowButton;
    Engine::Ref<Engine::Button> purchaseButton;
    Engine::Ref<GUIList> purchaseList;
    float defaultWidth = 245;
    float maxTextLenght = 250;

    Engine::Ref<WindowBase> _owner;
    ItemData* targetItem = nullptr;
    Engine::Key previousTarget;
    Engine::Ref<Engine::Node> previousTapTarget;
    bool hasPurchaseButton = false;
    HintData data;
    Engine::Ref<Engine::Node> target;
    int64_t nextTimer = -1;
};

}  // namespace Dravik
