#pragma once
// An entity's view on the town grid: footprint, taps, long press, flip and its look while shown and dragged.
#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Math.h"
#include "core/interfaces/QueryInterfaces.h"
#include "core_ext/geometry/ExBounds.h"
#include "engine/scene/Component.h"
#include "town/map/MapInterfaces.h"

namespace Engine {
class BoxCollider;
class SortingGroup;
class SpriteRenderer;
}  // namespace Engine

namespace Dravik {

class ComponentMapObjectData;
class FloatLinearTweener;

/// The scene half of an entity's map-object component: what the grid, the taps and the drag see of the entity,
/// read from the linked data. It pops when shown, bounces on a tap, mirrors a flat drawing when flipped and is
/// lifted and faded while dragged. Map calls are skipped while there is no map; queries answer defaults
/// until data is linked.
class MapObject : public Engine::Component, public IMapObjectDraggable, public IMapObjectSafety, public ISizeDefine {
    DESCRIBED(MapObject, Engine::Component)

public:
    /// One renderer's drawing state, kept while the drag look is shown.
    struct SpriteInfoBackup {
        Engine::Ref<Engine::SpriteRenderer> Component;
        Engine::Color Color;
        std::string SortingLayerID;
        int32_t SortingOrder = 0;
    };

    static constexpr float ColliderSinkHeight = 0.2f;
    static inline Engine::Event<MapObject*> OnInit;
    static inline Engine::Event<MapObject*> OnRemove;
    static const std::vector<MapObject*>& objectList() { return objects; }

    ComponentMapObjectData* Data() const { return data.Get(); }
    void Data(ComponentMapObjectData* value);

    Engine::Vec3 GetSize(bool applyFlip) const override;
    Engine::Vec3 Size() const override { return GetSize(true); }
    bool UnclickableByNode() const override;
    bool IsFlipped() const override { return isFlipped; }
    void IsFlipped(bool value) override { SetFlipped(value, true, true); }
    void SetFlipped(bool flag, bool applyToMap = true, bool snapToGrid = true);
    bool IsClickable() const override { return _isClickable; }
    void IsClickable(bool value);
    bool IsDynamic() const override;
    bool UseSafety() const override;
    bool Storeable() const;
    const std::vector<INodeChecker*>* GetNodeCheckers() override;
    bool Draggable() const override { return draggable; }
    void Draggable(bool value) { draggable = value; }
    virtual bool IsFlipable() const { return Is2DRoot; }
    Engine::Vec3 MapSize() const { return mapSize; }
    void MapSize(Engine::Vec3 value) { mapSize = value; }
    Engine::BoxCollider* Collider();
    Bounds BoundingBoxCeiled() const { return BoundingBoxCeiledFor(GetNode().WorldPosition()); }
    Bounds BoundingBox() const { return BoundingBoxCeiled(); }
    Bounds BoundingBoxCeiledFor(Engine::Vec3 position) const { return BoundingBoxCeiledFor(position, Size()); }
    static Bounds BoundingBoxCeiledFor(Engine::Vec3 position, Engine::Vec3 size);
    float AnimationKoef() const { return animationKoef; }
    Engine::Node* ScalingRoot() const { return scalingRoot.Get(); }

    Engine::Node& GetNode() const override { return Component::GetNode(); }
    void OnTap() override;
    void OnTapCharged() override;
    void OnDragStart() override;
    void OnDragEnd() override;
    void StartDrag(std::function<void()> onConfirm = {}, std::function<void()> onCancel = {});
    void ApplyToMap();
    void RemoveFromMap();
    void Init();
    void InitColliders();
    void RequestColliders();
    void SetCollider();
    void ResetCollider();
    void SelectSkipToEnd();

    void Pump();
    void PlayAppearance();
    void StartBounce();
    void StopBounce();
    void StartBounce(Engine::Node& target);
    void StopBounce(Engine::Node& target);

    Engine::Event<MapObject*, bool> OnIsClickableChanged;
    Engine::Event<MapObject*, bool> OnFlipChanged;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static inline std::vector<MapObject*> objects;

    void OnBeforeDestroy(bool isClearing);
    void SizeCollider();
    void ResetScale();
    void SetupSelectionTweener();
    void ApplyDragLook(float value);
    void FinishDragLook();
    void BackupRenderers();
    void RestoreRenderers();
    Engine::Vec3 AnimKoef(Engine::Vec3 factor) const;

    Engine::Vec3 mapSize{0};
    std::vector<Engine::Ref<Engine::BoxCollider>> colliders;
    bool collidersGathered = false;
    Engine::Ref<Engine::BoxCollider> collider;
    Engine::Ref<ComponentMapObjectData> data;
    bool draggable = true;
    bool _isClickable = true;
    bool isFlipped = false;
    bool Is2DRoot = false;
    Engine::Ref<Engine::Node> scalingRoot;
    Engine::Vec3 baseScale{0};
    bool isInitialized = false;
    float animationKoef = 1;
    std::vector<SpriteInfoBackup> tweenerData;
    bool backedUp = false;
    Engine::Ref<FloatLinearTweener> tweener;
    Engine::Ref<Engine::SortingGroup> raisedGroup;
    Engine::Ref<Engine::Node> liftedChild;
    Engine::Vec3 liftRest{0};
};

}  // namespace Dravik
