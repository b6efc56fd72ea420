/*
 * Creates, sets up, saves and restores a merge board with its inventory, funnel and bubble
 * spawner. Init fills in missing parts, prepares the board and the shelf, then puts a storage over
 * each collection and registers it with the shared manager before connecting the spawner. The
 * manager is given plain pointers to storages this entity owns, so they must be taken out of it
 * before they are released; Unregister does both.
 */
#include "board/model/MergeContext.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Log.h"
#include "board/model/definitions/ElementDatabase.h"
#include "items/storage/ExternalStorageManager.h"

namespace Dravik {

DESCRIBE(MergeContext)
void MergeContext::Describe(Engine::Type<MergeContext>& type) {
    type.Field("inventory", &MergeContext::_inventory);
    type.Field("board", &MergeContext::_board);
    type.Field("bubbleSpawner", &MergeContext::_bubbleSpawner);
    type.Field("usingElements", &MergeContext::usingElements);
}

MergeContext::MergeContext()
    : _inventory(std::make_shared<Dravik::Inventory>()),
      _board(std::make_shared<Dravik::Board>()),
      _funnel(std::make_shared<Dravik::Funnel>()),
      _bubbleSpawner(std::make_shared<Dravik::BubbleSpawner>()) {}

// The storages unhook themselves from the collections' events when destroyed, so they are released
// here while those collections still exist.
MergeContext::~MergeContext() { Unregister(); }

// Names are resolved on the first call and the result is kept, so the element table must be loaded
// by then. Names that are not found are left out.
const std::vector<ElementData*>& MergeContext::UsingElements() const {
    if (!usingKnown) {
        usingKnown = true;
        for (const std::string& name : usingElements) {
            if (ElementData* data = ElementDatabase::Named(name, "merge context usingElements"))
                usingResolved.push_back(data);
        }
    }
    return usingResolved;
}

bool MergeContext::Accepts(const ElementData* data) const {
    const auto& list = UsingElements();
    // Emptiness is tested on the names as written, not on the resolved list. If names are given
    // but none of them resolves, nothing is accepted, instead of everything.
    return usingElements.empty() || std::find(list.begin(), list.end(), data) != list.end();
}

void MergeContext::Init() {
    // Copies of a template may lack the parts content left out.
    if (!_inventory) _inventory = std::make_shared<Dravik::Inventory>();
    if (!_board) _board = std::make_shared<Dravik::Board>();
    if (!_funnel) _funnel = std::make_shared<Dravik::Funnel>();
    if (!_bubbleSpawner) _bubbleSpawner = std::make_shared<Dravik::BubbleSpawner>();
    _board->Initialization();
    // On a first set-up the presets go in before the inventory's storage listens, so they are not
    // announced as newly gained items.
    _inventory->Initialization();
    _board->SetPresetData();
    // When Init runs again, the old storages must leave the manager before the assignments below
    // destroy them, or it would hold dangling pointers.
    Unregister();
    funnelStorage = std::make_unique<MergeFunnelExternalStorageProvider>(*_funnel, this);
    inventoryStorage = std::make_unique<MergeRemoveOnlyExternalStorageProvider>(*_inventory);
    boardStorage = std::make_unique<MergeRemoveOnlyExternalStorageProvider>(*_board);
    auto& storages = ExternalStorageManager::Instance();
    storages.AddStorage(funnelStorage.get());
    storages.AddStorage(inventoryStorage.get());
    storages.AddStorage(boardStorage.get());
    _bubbleSpawner->Initialization(this);
    EntityBase::Init();
}

// Storages that were not created are skipped and the pointers are reset at the end, so calling
// this several times does no harm. Init, Destroy and the destructor rely on that.
void MergeContext::Unregister() {
    auto& storages = ExternalStorageManager::Instance();
    if (funnelStorage) storages.RemoveStorage(funnelStorage.get());
    if (inventoryStorage) storages.RemoveStorage(inventoryStorage.get());
    if (boardStorage) storages.RemoveStorage(boardStorage.get());
    funnelStorage.reset();
    inventoryStorage.reset();
    boardStorage.reset();
}

void MergeContext::Destroy(bool isClearing, bool removeViewObject) {
    if (!IsDestroyed()) Unregister();
    EntityBase::Destroy(isClearing, removeViewObject);
}

Engine::JsonObject MergeContext::Serialize() {
    Engine::JsonObject record = EntityBase::Serialize();
    // A part that returns no record is written as an empty object, so its key is present in the
    // saved record either way.
    record.Set("brd", _board->Serialize().value_or(Engine::JsonObject()));
    record.Set("inv", _inventory->Serialize().value_or(Engine::JsonObject()));
    record.Set("fnl", _funnel->Serialize().value_or(Engine::JsonObject()));
    return record;
}

void MergeContext::Deserialize(const Engine::JsonObject& record) {
    // Each part is restored on its own: if its key is missing or holds no object, that part keeps
    // its present content. A record without "fnl", for example, leaves the funnel as it was.
    if (const Engine::JsonValue* board = record.Find("brd"); board && board->TryObject()) {
        _board->Deserialize(board->TryObject());
    }
    if (const Engine::JsonValue* shelf = record.Find("inv"); shelf && shelf->TryObject()) {
        _inventory->Deserialize(shelf->TryObject());
    }
    if (const Engine::JsonValue* funnel = record.Find("fnl"); funnel && funnel->TryObject()) {
        _funnel->Deserialize(funnel->TryObject());
    }
    EntityBase::Deserialize(record);
}

}  // namespace Dravik
