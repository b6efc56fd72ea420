#pragma once
// The window of a producing building: its recipes to drag onto it, its queue and what waits to be collected.
#include <cstdint>
#include <string>

#include "base/Ref.h"
#include "core_ext/localization/LanguageCode.h"
#include "entities/windows/EntityWindowBase.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Dravik {

class ComponentJobQueueData;
class DragItemPrefab;
class GUIList;
struct ItemCraftData;

/// Lists a producing building's recipes as drag views; a recipe dragged onto the building (released over it in
/// the town) pays its components and joins the building's queue. The queue shows the running job with its
/// countdown and the waiting ones after it; finished goods are collected with one button. A drop elsewhere, a
/// locked recipe, missing components or a full queue start nothing and say why in the status line.
class UIProducer : public EntityWindowBase {
    DESCRIBED(UIProducer, EntityWindowBase)

public:
    enum class DropResult : uint8_t { Started = 0, Canceled = 1, Missed = 2, Locked = 3, NotEnough = 4, Full = 5 };

    bool Open(EntityBase* entity) override;
    using EntityWindowBase::Open;
    /// Starts the recipe of the item on the building, as a drag that counts does: pays its components and
    /// queues its job.
    DropResult StartRecipe(int32_t itemId);
    void Collect();
    void Refresh();

    Engine::Ref<Engine::Text> title;
    Engine::Ref<Engine::Text> status;
    Engine::Ref<GUIList> recipes;
    Engine::Ref<GUIList> queue;
    Engine::Ref<Engine::Button> collectButton;
    Engine::Ref<Engine::Text> collectCount;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    ComponentJobQueueData* Queue() const;
    bool ReleasedOverBuilding() const;
    void RecipeDropped(int32_t itemId, bool isCanceled);
    /// Shows the status line's text of `key` around `argument`, itself a text key when `argumentIsKey`; kept so
    /// that a language switch writes the same line again in the new language.
    void SetStatus(const std::string& key, const std::string& argument = "", bool argumentIsKey = false);
    void ShowStatus();
    void LanguageChanged(LanguageCode code);
    void Unsubscribe();

    Engine::Ref<ComponentJobQueueData> followed;
    std::string statusKey;
    std::string statusArgument;
    bool statusArgumentIsKey = false;
};

}  // namespace Dravik
