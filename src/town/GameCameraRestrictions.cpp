// The restriction flags of the camera, one entry per owner, and the filters that apply them.
#include <algorithm>
#include <memory>

#include "base/Log.h"
#include "town/GameCamera.h"
#include "town/GameCameraPermissions.h"
#include "town/GraphicRaycasterRestricted.h"

namespace Dravik {

namespace {

// The key finds an owner's entry; the reference tells whether the owner still lives. Both are
// needed, since an owner may be destroyed without calling Unblock.
struct RestrictionEntry {
    Engine::Key key;
    Engine::Ref<Engine::Object> owner;
    int32_t flags = 0;
};

// The permission is held by pointer because getters' events keep its address: it must stay in
// place when the vector grows or closes a gap.
struct PermissionEntry {
    Engine::Key key;
    Engine::Ref<Engine::Object> owner;
    std::unique_ptr<GameCameraPermissions> permissions;
};

// Insertion order: the warning about gone owners and the removal order rely on it.
std::vector<RestrictionEntry> MapRestrictions;
std::vector<PermissionEntry> MapPermissions;

Engine::Ref<Engine::Object> RefOf(const Engine::Object* object) { return {const_cast<Engine::Object*>(object)}; }

// The pointer returned is good only until the vector next changes.
template <typename Entry>
Entry* Find(std::vector<Entry>& entries, const Engine::Object* owner) {
    const Engine::Key key(owner);
    for (Entry& entry : entries) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

// Reports whether an entry was removed, so that callers can skip a recomputation that would change
// nothing.
template <typename Entry>
bool Erase(std::vector<Entry>& entries, const Engine::Object* owner) {
    const Engine::Key key(owner);
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key; });
    if (it == entries.end()) return false;
    entries.erase(it);
    return true;
}

}  // namespace

// Replaces the caller's flags and does not add to them. To add or drop one bit, combine it with
// GetRestrictions(caller) first, as the camera's travel does with Move. None removes the entry.
void GameCamera::Block(const Engine::Object* caller, int32_t restrictions) {
    if (!caller) return;
    if (restrictions == Restrictions::None) {
        if (!Erase(MapRestrictions, caller)) return;
    } else if (RestrictionEntry* entry = Find(MapRestrictions, caller)) {
        entry->flags = restrictions;
    } else {
        MapRestrictions.push_back({Engine::Key(caller), RefOf(caller), restrictions});
    }
    UpdateRestrictions();
}

// Forced, it throws away the restrictions of all owners and books the new flags under the camera
// itself. Otherwise it changes the camera's own entry only, and does nothing while there is no
// instance. Permissions stay in both cases.
void GameCamera::Block(int32_t restrictions, bool forced) {
    if (forced) {
        MapRestrictions.clear();
        if (restrictions != Restrictions::None && instance)
            MapRestrictions.push_back({Engine::Key(instance.Get()), RefOf(instance.Get()), restrictions});
        UpdateRestrictions();
        return;
    }
    Block(instance.Get(), restrictions);
}

void GameCamera::Unblock(const Engine::Object* caller) {
    if (caller && Erase(MapRestrictions, caller)) UpdateRestrictions();
}

void GameCamera::Unblock(bool forced) {
    if (!forced) {
        Unblock(instance.Get());
        return;
    }
    MapRestrictions.clear();
    UpdateRestrictions();
}

// The flags this caller asked for, whatever other owners block or permissions lift.
int32_t GameCamera::GetRestrictions(const Engine::Object* caller) {
    const RestrictionEntry* entry = Find(MapRestrictions, caller);
    return entry ? entry->flags : Restrictions::None;
}

bool GameCamera::GotRestictions(const Engine::Object* caller) { return Find(MapRestrictions, caller) != nullptr; }

bool GameCamera::GotPermissions(const Engine::Object* caller) { return Find(MapPermissions, caller) != nullptr; }

// Replaces the caller's earlier permission. With no bits and no objects it only removes it, just
// like Disallow.
void GameCamera::Allow(const Engine::Object* caller, int32_t permissions,
                       std::vector<Engine::Ref<Engine::Node>> allowed, std::vector<IObjectGetter*> dynamicAllowed) {
    if (!caller) return;
    // Erased first: destroying the old permission unsubscribes it from its getters before the new
    // one subscribes.
    const bool removed = Erase(MapPermissions, caller);
    const bool store = permissions != Restrictions::None || !allowed.empty() || !dynamicAllowed.empty();
    if (store) {
        MapPermissions.push_back(
            {Engine::Key(caller), RefOf(caller),
             std::make_unique<GameCameraPermissions>(permissions, std::move(allowed), std::move(dynamicAllowed))});
    }
    if (store || removed) UpdateRestrictions();
}

// Stored even when it lifts no bits, because the live source may name objects at a later
// recomputation.
void GameCamera::AllowLive(const Engine::Object* caller, int32_t permissions,
                           std::function<void(std::vector<Engine::Ref<Engine::Node>>&)> live) {
    if (!caller) return;
    Erase(MapPermissions, caller);
    auto entry = std::make_unique<GameCameraPermissions>(permissions, std::vector<Engine::Ref<Engine::Node>>{},
                                                         std::vector<IObjectGetter*>{});
    entry->live = std::move(live);
    MapPermissions.push_back({Engine::Key(caller), RefOf(caller), std::move(entry)});
    UpdateRestrictions();
}

void GameCamera::Disallow(const Engine::Object* caller) {
    if (caller && Erase(MapPermissions, caller)) UpdateRestrictions();
}

// Callers without a permission have nothing that could have changed, so no work is done for them.
void GameCamera::UpdateRestrictions(const Engine::Object* caller) {
    if (GotPermissions(caller)) UpdateRestrictions();
}

// Joins the flags of all living owners, then clears the bits that permissions lift. A permission
// works against every owner: if one blocks Move and another UI, a single permission for UI leaves
// just Move. The allowed objects are rebuilt in the same pass.
void GameCamera::UpdateRestrictions() {
    int32_t combined = Restrictions::None;
    bool ownerGone = false;
    for (const RestrictionEntry& entry : MapRestrictions) {
        if (entry.owner)
            combined |= entry.flags;
        else
            ownerGone = true;
    }
    AllowedTotal.clear();
    // A permission may outlive its last reader while the loop below re-subscribes to getters, so the list is read
    // by index: a getter's handler never runs inside this loop.
    for (size_t i = 0; i < MapPermissions.size(); ++i) {
        PermissionEntry& entry = MapPermissions[i];
        if (!entry.owner) {
            ownerGone = true;
            continue;
        }
        combined &= ~entry.permissions->Perm;
        entry.permissions->Allowed(AllowedTotal);
    }
    // Entries of gone owners were already left out of the sums above, so removing them here needs
    // no second pass.
    if (ownerGone) {
        Engine::Log::Warning("Permission owner got destroyed!");
        std::erase_if(MapPermissions, [](const PermissionEntry& e) { return !e.owner; });
        std::erase_if(MapRestrictions, [](const RestrictionEntry& e) { return !e.owner; });
    }
    // Must be worked out before currentRestrictions is overwritten: it is true only when the
    // interface goes from free to locked.
    const bool interfaceLocked = (combined & Restrictions::UI) != 0 && (currentRestrictions & Restrictions::UI) == 0;
    currentRestrictions = combined;
    // While the UI bit stays set SetFPSMin returns early, so the rate raised here is not lowered
    // again by the release of a finger.
    if (interfaceLocked && instance && instance->IsFPSDynamic()) instance->SetFPSMax();
    // Removing before adding keeps the filter registered once, however often the restrictions are
    // recomputed.
    GraphicRaycasterRestricted::OnRaycast.RemoveAll(Engine::Key("GameCamera.BlockUI"));
    if (combined & Restrictions::UI)
        GraphicRaycasterRestricted::OnRaycast.Add(Engine::Key("GameCamera.BlockUI"), &GameCamera::BlockUI);
    // Comes last, so listeners see the new flags, the new allowed list and the raycast filter
    // already in place.
    OnUpdateRestrictions.Raise();
}

// The node is passed by reference because the transfer handlers may swap it for another or clear
// it. A cleared node ends the click, and later handlers are not asked. The allowed list is checked
// against the node as it was tapped, before any swap.
bool GameCamera::CheckClickAllowed(Engine::Ref<Engine::Node>& node, bool isLongPress) {
    if (!node) return false;
    if (currentRestrictions & Restrictions::Clicks) {
        const bool allowed = std::any_of(AllowedTotal.begin(), AllowedTotal.end(),
                                         [&](const Engine::Ref<Engine::Node>& n) { return n == node; });
        if (!allowed) return false;
    }
    for (const auto& handler : ClickTransfer) {
        if (!handler) continue;
        handler(node, isLongPress);
        if (!node) return false;
    }
    return true;
}

// Looks only at the allowed list, not at the flags, so with an empty list each node counts as
// blocked. BlockUI calls it only while the interface is locked.
bool GameCamera::CheckUIClickBlocked(const Engine::Node* node, bool checkChildObjects) {
    if (!node) return true;
    for (const auto& allowed : AllowedTotal) {
        if (allowed.Get() == node) return false;
    }
    if (!checkChildObjects) return true;
    for (const auto& allowed : AllowedTotal) {
        if (!allowed) continue;
        // Walks up from the tapped node, so allowing a panel also allows the buttons inside it.
        for (const Engine::Node* n = node; n; n = n->Parent()) {
            if (n == allowed.Get()) return false;
        }
    }
    return true;
}

void GameCamera::BlockUI(std::vector<Engine::RaycastResult>& results, const Engine::PointerEventData& /*data*/) {
    if (AllowedTotal.empty()) {
        results.clear();
        return;
    }
    // Going backwards, an erased result shifts only those already checked, and the remaining ones
    // keep their order.
    for (size_t i = results.size(); i-- > 0;) {
        if (CheckUIClickBlocked(results[i].node.Get(), true)) results.erase(results.begin() + static_cast<long>(i));
    }
}

void GameCamera::ResetStatics() {
    MapRestrictions.clear();
    // Destroying the permissions also takes their handlers off the getters.
    MapPermissions.clear();
    AllowedTotal.clear();
    currentRestrictions = Restrictions::None;
    GraphicRaycasterRestricted::OnRaycast.RemoveAll(Engine::Key("GameCamera.BlockUI"));
    ClickTransfer.clear();
    OnClickValidate.clear();
    OnClickBeginCharge.clear();
    CurrentShowTargets.clear();
    instance = nullptr;
    camera = nullptr;
    transform = nullptr;
}

}  // namespace Dravik
