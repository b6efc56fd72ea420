#pragma once
// The entity that owns a merge board.
#include <memory>
#include <string>
#include <vector>

#include "board/model/Board.h"
#include "board/model/BubbleSpawner.h"
#include "board/model/Funnel.h"
#include "board/model/Inventory.h"
#include "board/model/MergeStorages.h"
#include "entities/EntityBase.h"

namespace Dravik {

/// A town entity holding one board with its inventory, funnel and bubble spawner. At set-up it registers the
/// funnel, the inventory and the board as item storages, in that order, so that board elements count as the
/// player's items; it saves all three inside its entity record ("brd", "inv", "fnl"). Content gives the board,
/// the shelf, the spawner and `usingElements`, the elements this board works with.
class MergeContext : public EntityBase {
    DESCRIBED(MergeContext, EntityBase)

public:
    MergeContext();
    ~MergeContext() override;

    Dravik::Board* Board() const { return _board.get(); }
    Dravik::Inventory* Inventory() const { return _inventory.get(); }
    Dravik::Funnel* Funnel() const { return _funnel.get(); }
    Dravik::BubbleSpawner* BubbleSpawner() const { return _bubbleSpawner.get(); }
    const std::vector<ElementData*>& UsingElements() const;
    /// Whether an element of that definition may enter the funnel: every one when `usingElements` is empty.
    bool Accepts(const ElementData* data) const;

    void Init() override;
    void Destroy(bool isClearing, bool removeViewObject) override;
    Engine::JsonObject Serialize() override;
    void Deserialize(const Engine::JsonObject& record) override;

    std::shared_ptr<Dravik::Inventory> _inventory;
    std::shared_ptr<Dravik::Board> _board;
    std::shared_ptr<Dravik::Funnel> _funnel;
    std::shared_ptr<Dravik::BubbleSpawner> _bubbleSpawner;
    std::vector<std::string> usingElements;

private:
    void Unregister();

    mutable std::vector<ElementData*> usingResolved;
    mutable bool usingKnown = false;
    std::unique_ptr<MergeFunnelExternalStorageProvider> funnelStorage;
    std::unique_ptr<MergeRemoveOnlyExternalStorageProvider> inventoryStorage;
    std::unique_ptr<MergeRemoveOnlyExternalStorageProvider> boardStorage;
};

}  // namespace Dravik
