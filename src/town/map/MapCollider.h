#pragma once
// A clickable piece of scenery that occupies nodes without being an entity.
#include "base/Event.h"
#include "base/Routine.h"
#include "core/interfaces/QueryInterfaces.h"
#include "engine/scene/Component.h"
#include "town/map/MapInterfaces.h"

namespace Dravik {

/// A fountain, a fence, a bush: it stands on the grid under its footprint and raises OnClick when tapped, with a
/// small wobble of its drawn part. Without a map in the scene it becomes dynamic and is clicked through its
/// own collider only.
class MapCollider : public Engine::Component, public IMapObject, public IPositionDefine, public ISizeDefine {
    DESCRIBED(MapCollider, Engine::Component)

public:
    Engine::Vec3 GetSize(bool applyFlip) const override { return applyFlip ? Size() : size; }
    bool UnclickableByNode() const override { return false; }
    bool IsFlipped() const override { return isFlipped; }
    void IsFlipped(bool value) override;
    bool IsClickable() const override { return true; }
    bool IsDynamic() const override { return isDynamic; }
    void IsDynamic(bool value);
    void OnTap() override;
    Engine::Node& GetNode() const override { return Component::GetNode(); }
    void OnTapCharged() override { OnClickCharged.Raise(); }
    Engine::Vec3 Position() const override { return GetNode().WorldPosition(); }
    Engine::Vec3 Size() const override;
    /// Ignored when equal to the stored size; stored unflipped.
    void Size(Engine::Vec3 value);
    bool Is2D() const { return is2D; }
    void Is2D(bool value) { is2D = value; }
    bool IsFlipable() const { return is2D && scaleRoot; }

    Engine::Event<> OnClick;
    Engine::Event<> OnClickCharged;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine WaitForMap();
    void ResizeCollider();
    void PlayReflexion();

    bool isDynamic = false;
    bool is2D = true;
    bool isFlipped = false;
    Engine::Vec3 size{1};
    Engine::Ref<Engine::Node> scaleRoot;
    bool isInitialized = false;
};

}  // namespace Dravik
