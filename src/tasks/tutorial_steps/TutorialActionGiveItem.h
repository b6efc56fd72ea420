#pragma once
// The step that gives, sets or takes the player's items.
#include <vector>

#include "items/ItemEnums.h"
#include "items/values/Item.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

enum class GiveItemMode : int32_t { Add = 0, Set = 1, Remove = 2 };

/// Changes the player's items, with their effects flying from the sequence's first target: adds all `Items`
/// (all or nothing), brings each item's count to the one given, or takes them (never more than held, all or
/// nothing). Without a loaded player it changes nothing; it always completes at once.
class TutorialActionGiveItem : public TutorialAction {
    DESCRIBED(TutorialActionGiveItem, TutorialAction)

public:
    static constexpr const char* Name = "Player/Items";
    std::string_view EditorPath() const override { return Name; }

    GiveItemMode mode = GiveItemMode::Add;
    std::vector<Item> Items{Item()};
    DisplayType Display = DisplayType::Normal;
    bool FromBubble = false;

    /// Where the effects start: the first target entity with a view (its "_icon" bubble group with
    /// `FromBubble`), else the first UI target; null when there is none.
    Engine::Node* Origin() const;

protected:
    void Begin() override;
};

}  // namespace Dravik
