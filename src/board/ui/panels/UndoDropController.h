#pragma once
// Taking back sales of the selected element panel.
#include <optional>
#include <vector>

#include "base/Ref.h"
#include "board/model/elements/IElement.h"
#include "core_ext/localization/StringLocale.h"
#include "engine/scene/Component.h"
#include "items/ItemEnums.h"
#include "items/values/Item.h"

namespace Engine {
class Button;
}

namespace Dravik {

class IBoard;
class ModeSwitcher;
class UISelectMergeItemPanel;
class WindowBase;

/// One sale: the sold element itself and the coins paid for it.
struct BufferItem {
    ElementPtr item;
    std::vector<Item> price;
};

/// Keeps the last `bufferSize` sales of its panel until they are undone or pushed out by newer ones. An undo puts
/// the newest sold element back in the first free cell and takes its coins back; it is refused with a toast, and
/// the sale kept, when the board is full or the coins are no longer held.
class UndoDropController : public Engine::Component {
    DESCRIBED(UndoDropController, Engine::Component)

public:
    /// The looks of the undo button.
    enum class Modes : uint8_t { EmptyBuffer = 0, HasItem = 1 };

    const std::vector<BufferItem>& Buffer() const { return buffer; }
    void OnSell(const ElementPtr& element, const std::vector<Item>& price);
    void Undo();
    void CheckMode();

    Engine::Ref<UISelectMergeItemPanel> _owner;
    int32_t bufferSize = 1;
    Engine::Ref<Engine::Button> undoButton;
    Engine::Ref<ModeSwitcher> _modeSwitcher;
    StringLocale canNotText{"can_not_undo"};
    StringLocale canNotPriceText{"need_money"};
    DisplayType displayType = DisplayType::DoNotShow;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<BufferItem> buffer;
};

/// Keeps only the last sale of its panel, and only until the player does anything else: a new selection on the
/// board or any window that opens or closes forgets it. An undo is refused with a toast, and the sale kept, when
/// the board is full or the coins are no longer held.
class UndoDropControllerInstant : public Engine::Component {
    DESCRIBED(UndoDropControllerInstant, Engine::Component)

public:
    using Modes = UndoDropController::Modes;

    const std::optional<BufferItem>& Buffer() const { return buffer; }
    void OnSell(const ElementPtr& element, const std::vector<Item>& price);
    void Undo();
    void CheckMode();
    void Clean();

    Engine::Ref<UISelectMergeItemPanel> _owner;
    Engine::Ref<Engine::Button> undoButton;
    Engine::Ref<ModeSwitcher> _modeSwitcher;
    StringLocale canNotText{"can_not_undo"};
    StringLocale canNotPriceText{"need_money"};
    DisplayType displayType = DisplayType::DoNotShow;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    IBoard* OwnerBoard() const;
    void OnSelect(const ElementPtr& element);
    void OnWindow(WindowBase* window);

    std::optional<BufferItem> buffer;
};

}  // namespace Dravik
