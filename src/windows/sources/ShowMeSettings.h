#pragma once
// The designer's marks that tie items to the entity kinds that give them.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "windows/sources/ExItems.h"

namespace Dravik {

class EntityData;
class ItemData;

/// Registers its marks for the whole run when created; nothing is ever removed. A mark whose kind is missing
/// from the entity table has no target and finds nothing.
class ShowMeSettings : public Engine::Component {
    DESCRIBED(ShowMeSettings, Engine::Component)

public:
    struct EntityMark {
        DESCRIBED_STRUCT(EntityMark)

    public:
        int32_t target = -1;
        ProducerType Mark = ProducerType::Entity;
        EntityData* Target() const;
    };

    struct ItemSetting {
        DESCRIBED_STRUCT(ItemSetting)

    public:
        int32_t Item = -1;
        EntityMark Mark;
    };

    static const std::vector<EntityMark>& GetMarks(const ItemData* item);
    static const std::vector<EntityMark>& GetMarks(int32_t itemId);
    /// The target kinds of the marks that share a flag with `type`.
    static std::vector<EntityData*> GetMarks(const ItemData* item, ProducerType type);
    static std::vector<EntityData*> GetMarks(int32_t itemId, ProducerType type);
    /// The first item, in registration order, with a mark on the kind; -1 for none.
    static int32_t GetItemByEntity(const EntityData* entity);
    /// Forgets every registered mark (tests, restarts).
    static void ResetStatics();

    std::vector<ItemSetting> settings;

protected:
    void OnCreate() override;

private:
    static inline std::unordered_map<int32_t, std::vector<EntityMark>> marks;
    static inline std::vector<int32_t> markOrder;
};

}  // namespace Dravik
