#pragma once
// The map-object component kind: an entity's footprint, flip, placement and taps on the town grid.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Key.h"
#include "base/Math.h"
#include "core/interfaces/ClickInterfaces.h"
#include "core_ext/geometry/ExBounds.h"
#include "entities/components/ComponentController.h"
#include "entities/components/ComponentData.h"
#include "entities/components/ComponentSettings.h"
#include "town/map/MapInterfaces.h"

namespace Dravik {

class ComponentMapObject;
class ComponentMapObjectData;
class EntityBase;
class EntityData;
class EntityView;
class MapObject;
class Node;
class NodeCheckerBase;

/// What a category's map objects share: whether they move, keep a safety ring, may be dragged, tapped,
/// stored or sold, and which of the kind's node checkers apply.
class ComponentMapObjectSettings : public TypedComponentSettings<ComponentMapObject> {
    DESCRIBED(ComponentMapObjectSettings, ComponentSettings)

public:
    int32_t NodeCheckerMask() const { return nodeCheckerMask; }
    /// A different mask drops the cached checker list.
    void NodeCheckerMask(int32_t mask);
    void ResetCheckers() { nodeCheckers.reset(); }
    /// All of the kind's checkers for a negative mask, else those whose bit (index modulo 32) is set.
    const std::vector<INodeChecker*>* GetNodeCheckers();

    bool IsDynamic = false;
    bool UseSafety = false;
    bool Draggable = true;
    bool RaiseWhenDrag = true;
    bool UnclickableByNode = false;
    bool FocusOnTap = true;
    bool SpecifyEntrance = false;
    bool Storeable = false;
    bool Sellable = false;

private:
    int32_t nodeCheckerMask = -1;
    std::optional<std::vector<INodeChecker*>> nodeCheckers;
};

/// The kind's controller ("MAP"): it holds the designer's node checkers. Entities whose view lacks a
/// MapObject get one added when the view is enabled.
class ComponentMapObject : public TypedComponentController<ComponentMapObjectSettings, ComponentMapObjectData> {
    DESCRIBED(ComponentMapObject, ComponentController)

public:
    std::string NameShort() const override { return "MAP"; }
    std::string NameFull() const override { return "Map Object"; }

    /// The definition's designer footprint; none without map-object data. No flip or custom size applies.
    static std::optional<Engine::Vec3> GetSize(const EntityData* definition);
    static std::optional<Engine::Vec3> GetSize(const EntityBase* entity);
    static std::optional<Bounds> GetBounds(const EntityData* definition, Engine::Vec3 position, bool flipped = false);
    static std::optional<Bounds> GetBounds(const EntityBase* entity, bool flipped = false);

    std::vector<std::shared_ptr<NodeCheckerBase>> NodeCheckers;
};

/// One entity's presence on the map: its footprint (designer size or a saved custom one), flip, clickable
/// votes and tap handlers, forwarded to its MapObject when one is linked (else those calls do nothing). Its
/// save holds what differs from the scene default: position, rotation, flip and a custom size.
class ComponentMapObjectData : public TypedComponentData<ComponentMapObject, ComponentMapObjectSettings>,
                               public IIsClickable {
    DESCRIBED(ComponentMapObjectData, ComponentData)

public:
    /// One clickable vote: the vote of the highest priority decides, the later of equal ones.
    struct ClickableInfo {
        bool IsClickable = true;
        uint8_t Priority = 0;
    };
    using SelectFirstHandler = std::function<bool(bool isCurrentPlayer)>;
    using SelectFirstGlobalHandler = std::function<bool(ComponentMapObjectData*, bool isCurrentPlayer)>;

    std::optional<Engine::JsonObject> Serialize() const override;
    void Deserialize(const Engine::JsonObject& record) override;
    void OnSettingsChanged() override;
    void OnInit() override;
    /// Links the MapObject on the view and applies drag permission, votes and flip to it; runs each time the
    /// entity's view object is enabled.
    void OnViewEnable(EntityView& shown) override;

    Dravik::MapObject* mapObject() const { return linked.Get(); }
    void mapObject(Dravik::MapObject* value);

    Engine::Vec3 GetSize(bool applyFlip) const;
    Engine::Vec3 MapSize() const { return GetSize(true); }
    void MapSize(Engine::Vec3 value);
    Engine::Vec3 WorldSize() const { return {Size.x, TentHeight(), Size.z}; }
    float TentHeight() const { return IsUsedTentHeight ? tentHeight : Size.y; }
    bool GotEntrance() const;
    bool IsEntrancePosUsed() const { return GotEntrance(); }
    Engine::Vec3 EntrancePosition() const;
    Engine::Vec3 PreEntrancePosition() const;
    static Engine::Vec3 EntrancePosition(Engine::Vec3 position, Engine::Vec3 entrance, bool flipped);

    bool IsClickable() const override { return isClickable; }
    void IsClickable(bool value) { isClickable = value; }
    void IsClickableSet(Engine::Key blocker, bool clickable, uint8_t priority = 5);
    void IsClickableReset(Engine::Key blocker);
    void IsClickableUpdate();

    bool IsFlipped() const { return isFlipped; }
    void IsFlipped(bool value);
    void SetFlipped(bool flag, bool applyToMap = true);
    void IsFlippedUpdate(bool keepPosition = false);
    bool IsDraggable() const { return isDraggable; }
    void IsDraggable(bool value);
    void IsDraggableUpdate();

    /// The tap: focus, bounce, then the first handlers and, when none took it, the second ones.
    void OnObjectSelect();
    void Pump();
    void StartBounce();
    void StopBounce();
    void StartBounce(Engine::Node& target);
    void StopBounce(Engine::Node& target);

    Engine::Vec3 RandomBorderPosition(bool forceFront = false, float offset = 0.5f) const;
    Engine::Vec3 RandomInsidePosition() const;
    std::vector<Node*> GetAvailiableNodesAround() const;

    static inline std::vector<std::pair<Engine::Key, SelectFirstGlobalHandler>> OnSelectFirstGlobal;
    static inline Engine::Event<ComponentMapObjectData*, bool> OnSelectSecondGlobal;
    std::vector<std::pair<Engine::Key, SelectFirstHandler>> OnSelectFirst;
    Engine::Event<bool> OnSelectSecond;

    Engine::Vec3 Size{0};
    bool IsUsedTentHeight = false;
    float tentHeight = 0;
    Engine::Vec3 entrancePosition{0};
    Engine::Vec3 preEntrancePosition{0};
    bool IsDynamic = false;
    bool UseSafety = false;
    bool Storeable = false;
    bool Sellable = false;
    bool RaiseWhenDrag = false;
    bool UnclickableByNode = false;
    bool FocusOnTap = true;
    std::optional<Engine::Vec3> CustomMapSize;
    bool AllowOtherPlayerClicks = false;

private:
    Engine::Vec3 ViewPosition() const;
    Engine::Vec3 ViewRotation() const;
    void ViewPosition(Engine::Vec3 position);
    void ViewRotation(Engine::Vec3 degrees);

    Engine::Ref<Dravik::MapObject> linked;
    bool isClickable = false;
    bool isFlipped = false;
    std::optional<std::vector<std::pair<Engine::Key, ClickableInfo>>> clickableMap;
    bool isDraggable = true;
    bool isFlippedDefault = false;
};

}  // namespace Dravik
