#pragma once
// The town grid: nodes, occupancy, taps, selection and dragging.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Key.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "core/helpers/ExGenericDelegates.h"
#include "core_ext/geometry/ExBounds.h"
#include "core_ext/localization/StringLocale.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"
#include "town/map/MapAreas.h"
#include "town/map/MapInterfaces.h"
#include "town/map/Node.h"

namespace Dravik {

class IUnlockCondition;
class Player;

/// A rectangle of whole nodes: x and y of its first node, and its width and height in nodes.
struct RectInt {
    DESCRIBED_STRUCT(RectInt)

    int32_t xMin() const { return x; }
    int32_t yMin() const { return y; }
    int32_t xMax() const { return x + width; }
    int32_t yMax() const { return y + height; }
    bool operator==(const RectInt&) const = default;

    int32_t x = 0, y = 0, width = 0, height = 0;
};

/// Shows the long press's progress over its target; the town's bubbles provide it.
class ILongPressProgress {
public:
    virtual ~ILongPressProgress() = default;
    /// Fill from 0 to 1.
    virtual void Fill(float fill) = 0;
    virtual void Hide() = 0;
};

/// The scene's one town grid of square nodes, one world unit each, on the ground plane around its node. It puts
/// map objects on nodes, resolves what a press is aimed at, keeps the one selection and runs the drag of it.
/// Coordinates outside the grid are never an error: lookups give null and the walks skip them. Without a camera
/// at start the grid is built plain and "Camera is null for Map Bake." is logged.
class Map : public Engine::Component {
    DESCRIBED(Map, Engine::Component)

public:
    enum class MapControlMode : int32_t { Normal = 0, Drag = 1 };

    /// A designer rectangle that tags the nodes under it.
    struct Region {
        DESCRIBED_STRUCT(Region)

        RectInt Rect{2, 2, 5, 5};
        Node::Tag Tags = Node::Tag::Normal;
    };

    using IsNodeAvailableDelegate = std::function<bool(IMapObject* mapObject, Node* node)>;
    using MapObjectEventHandler = Engine::Event<IMapObject*>;
    using OnClickDelegate = Engine::Event<Engine::Node*, bool>;
    using IsDragAllowedDelegate = Engine::Event<IMapObject*, bool&>;
    using OnValidateDragObjectDelegate = Engine::Event<IMapObject*&>;
    using DragProcessDelegate = Engine::Event<IMapObject*, const std::vector<Node*>&, bool>;
    using DargEndDelegate = Engine::Event<IMapObject*, bool&>;
    using ConfirmationDelegate = Engine::Event<IMapObject*, bool&>;
    using CancelDelegate = Engine::Event<bool&, bool>;
    /// Makes the progress indicator of a long press: the target, the bubble group's key and its priority.
    using LongPressProgressProvider =
        std::function<std::shared_ptr<ILongPressProgress>(Engine::Node& target, const char* group, int32_t priority)>;

    static constexpr float ColliderSinkHeight = 0.2f;
    static constexpr const char* LongPressGroup = "longpress";
    static constexpr Engine::Vec3 halfGrid{0.5f, 0, 0.5f};
    static constexpr std::array<int, 4> dirs{1, 2, 3, 0};
    static constexpr std::array<int, 8> neighbourXOffsets{0, 1, 0, -1, 1, 1, -1, -1};
    static constexpr std::array<int, 8> neighbourYOffsets{-1, 0, 1, 0, -1, 1, 1, -1};

    static Map* Instance() { return instance.Get(); }
    static bool IsInitialized() { return isInitialized; }
    static Engine::Vec3 awayVector() { return away; }

    // Grid and coordinates.
    static inline Engine::Event<Engine::Vec3, int32_t, int32_t> OnGridInitialized;
    Engine::IVec2 Size() const { return size; }
    Engine::Vec3 Center() const;
    const std::vector<Region>& Regions() const { return regions; }
    std::vector<Region>& Regions() { return regions; }
    const Bounds& SceneBounds() const { return sceneBounds; }
    float HeightPerCell() const { return heightPerCell; }
    float CameraXKoef() const { return cameraXKoef; }
    Engine::Vec3 FlatHeightOffset() const { return flatHeightOffset; }
    Engine::Vec3 RightVector() const { return rightVector; }
    Node* operator[](int32_t index);
    Node* operator[](Engine::IVec2 position);
    Node* operator()(int32_t x, int32_t y) { return (*this)[Engine::IVec2(x, y)]; }
    Node* operator[](Engine::Vec3 worldPosition) { return (*this)[World2Map(worldPosition)]; }
    Engine::IVec2 World2Map(Engine::Vec3 point) const;
    Engine::Vec3 Map2World(Engine::IVec2 position) const;
    Engine::Vec3 Map2World(Engine::Vec2 position) const;
    Engine::IVec2 Index2Map(int32_t index) const;
    int32_t Map2Index(Engine::IVec2 position) const { return position.y * size.x + position.x; }
    static bool IsInBounds(Engine::IVec2 position, Engine::IVec2 size);
    std::vector<Node>& GetNodes() { return mapGrid; }
    NodesInArea GetNodesInArea(const Bounds& box);
    NodesInArea GetNodesInArea(const RectInt& area);
    NodesAroundArea GetNodesAroundArea(const Bounds& box);
    void RegionsBake();

    // Boxes and snapping.
    static Bounds GetBoundingBox(Engine::Vec3 position, Engine::Vec3 size, bool isFlipped);
    static Bounds GetBoundingBox(IMapObject* object);
    static Bounds GetBoundingBox(IMapObject* object, Engine::Vec3 position);
    static RectInt GetBoundingBoxLocal(const Bounds& box);
    static Bounds SnapToNavGrid(const Bounds& box);
    static Engine::Vec3 SnapToNavGrid(Engine::Vec3 position, Engine::Vec3 size, bool isFlipped);
    static Engine::Vec3 SnapToNavGrid(IMapObject* object);

    // Occupancy and free space.
    static inline Handlers<bool(IMapObject*)> CanAddObject;
    static inline Engine::Event<IMapObject*> OnObjectAdd;
    static inline Engine::Event<IMapObject*> OnObjectRemove;
    static inline Engine::Event<Node*, IMapObject*> OnNodeAdd;
    static inline Engine::Event<Node*, IMapObject*> OnNodeRemove;
    /// Asked in order, repeats allowed; a removal takes out the first entry of its owner.
    static inline std::vector<std::pair<Engine::Key, IsNodeAvailableDelegate>> IsNodeAvailable;
    void ObjectPut(IMapObject* object, int32_t baseDepth);
    void ObjectAdd(IMapObject* object, Node* node, int32_t depth, Node::CollisionCheck check);
    bool ObjectRemove(IMapObject* object);
    IMapObject* GetObject(Engine::Vec3 worldPosition, int32_t depth);
    std::vector<IMapObject*> GetObjects(Engine::Vec3 worldPosition, int32_t depth);
    /// The nodes the object was put on, in the order they were filled; null when it is not on the grid.
    const std::vector<Node*>* NodesOf(IMapObject* object) const;
    static bool NodeIsAvailable(IMapObject* mapObject, Node* node);
    static bool CheckFreeSpace(IMapObject* object, Engine::Vec3 position);
    template <typename Nodes>
    static bool CheckFreeSpace(IMapObject* object, Nodes&& nodes);
    /// The nearest free place within the radius (0 or less: from the object's size), inside the map.
    static bool FindFreeSpace(IMapObject* object, Engine::Vec3 position, Engine::Vec3& result, int32_t radius);
    static bool IsWithinMapBorders(Engine::Vec3 position, Engine::Vec3 size, bool isFlipped);
    static bool IsWithinMapBorders(IMapObject* object);

    // Taps and selection.
    static inline OnClickDelegate OnClick;
    static inline MapObjectEventHandler OnObjectClick;
    static inline MapObjectEventHandler OnObjectSelect;
    static inline MapObjectEventHandler OnObjectDeselect;
    static IMapObject* CurrentSelected() { return currentSelected.Get(); }
    static Engine::Node* LastTarget() { return lastTarget.Get(); }
    static int32_t CurrentDepth() { return currentDepth; }
    static Engine::Node* GetScreenPointObjectAuto();
    static Engine::Node* GetScreenPointCollider();
    static Engine::Node* GetScreenPointCollider(const Engine::Ray& ray);
    static Engine::Node* GetScreenPointMapObject(int32_t depth);
    static Engine::Node* GetScreenPointMapObject(const Engine::Ray& ray, int32_t depth);
    static Engine::Node* GetScreenPointObject(int32_t depth);
    static Engine::Node* GetScreenPointObject(const Engine::Ray& ray, int32_t depth);
    static std::vector<Engine::Node*> GetScreenPointObjects(int32_t depth);
    static bool PointRayContainsObject(const Engine::Node* node);
    static bool IsCursorOverSelection();
    static void SelectMapObject(IMapObject* target);
    static void DeselectCurrentMapObject(bool forced);
    static void DeselectCurrentMapObject(const Engine::Node* target, bool forced);

    // Dragging.
    static inline Engine::Event<MapControlMode> OnModeChanged;
    static inline IsDragAllowedDelegate IsDragAllowed;
    static inline OnValidateDragObjectDelegate OnValidateDragObject;
    static inline Engine::Event<IMapObject*> OnDragStart;
    static inline DragProcessDelegate OnDragCellProgress;
    static inline DargEndDelegate OnDragEnd;
    static inline ConfirmationDelegate OnDragConfirm;
    static inline ConfirmationDelegate BeforeDragConfirm;
    static inline CancelDelegate BeforeDragCancel;
    static inline Engine::Event<IMapObject*> OnDragFinalize;
    static inline Engine::Event<bool> OnConfirmUIRequested;
    /// Fills the long press's progress indicator; none shows nothing.
    static inline LongPressProgressProvider progressBubble;
    static MapControlMode CurrentMode() { return currentMode; }
    static IMapObject* DraggedObject() { return currentMode == MapControlMode::Drag ? CurrentSelected() : nullptr; }
    static Engine::Vec3 DraggedObjectPositionOrigin() { return positionOrigin; }
    static Engine::Vec3 DraggedObjectLastAllowedPoint() { return lastAllowedPoint; }
    static bool DraggedObjectFlipOrigin() { return flipOrigin; }
    static bool Allow() { return allow; }
    bool IsDragAvailable() const;
    void StartDrag(IMapObject* object);
    void StartDrag(IMapObject* object, std::function<void()> onDragConfirm, std::function<void()> onDragCancel);
    void DragProcess();
    bool DragAccept(bool forced);
    bool DragCancel(bool forced);

    /// Forgets the selection, the mode, the drag and every handler of the map's events (tests).
    static void ResetStatics();

    // What the camera asks at a press; the camera holds them as plain functions.
    bool CameraOnClickValidateHook();
    bool CameraOnClickBeginChargeHook();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<Map> instance;
    static inline bool isInitialized = false;
    static inline Engine::Vec3 away{0};
    static inline MapObjectRef currentSelected;
    static inline Engine::Ref<Engine::Node> lastTarget;
    static inline int32_t currentDepth = 0;
    static inline MapControlMode currentMode = MapControlMode::Normal;
    static inline Engine::Vec3 positionOrigin{0};
    static inline Engine::Vec3 lastAllowedPoint{0};
    static inline bool flipOrigin = false;
    static inline bool allow = false;

    static void CurrentMode(MapControlMode mode);
    void GridInit();
    void CalculateSceneBounds();
    void GridClear();
    void SetNode(IMapObject* object, Engine::IVec2 position, int32_t priority, const Node::CollisionCheck& check,
                 std::vector<Node*>& list);
    Node::CollisionCheck OcclusionCheck(Engine::Vec3 anchor, Engine::Vec3 half, float height) const;

    bool CameraOnClickValidate();
    void CameraOnClick(bool clicksAllowed);
    bool CameraOnClickBeginCharge();
    void CameraOnClickCharging(float progress);
    void CameraOnClickCharged();
    void CameraOnClickEndCharge();
    void DragFinalize(bool confirmed);
    void ShowConfirm();
    void HideConfirm();
    void Reset(Player* player, bool firstLoad);
    Engine::Routine ObjectDragRoutine();
    void SubscribeSceneChange();
    void UnsubscribeSceneChange();

    Engine::IVec2 size{50, 50};
    float heightPerCell = 0;
    Engine::Vec3 flatHeightOffset{0};
    float cameraXKoef = 0;
    Engine::Vec3 rightVector{0};
    Bounds sceneBounds;
    std::vector<Node> mapGrid;
    std::vector<Region> regions;
    std::unordered_map<IMapObject*, std::vector<Node*>> nodeLinks;

    Engine::Ref<Engine::Node> longPressTarget;
    IClickChargeable* longPressReceiver = nullptr;
    int32_t bubblePriority = 1;
    std::shared_ptr<ILongPressProgress> progressBubbleInstance;
    bool dragEnabled = true;
    std::shared_ptr<IUnlockCondition> dragUnlockCondition;
    bool cancelDragOnTap = false;
    bool alwaysShowDragConfirm = true;
    StringLocale dragNotAllowedTag{"DragNotAllowed"};
    double dragStartTime = -1;
    std::function<void()> onDragConfirm;
    std::function<void()> onDragCancel;
    Engine::RoutineHandle dragRoutine;
    bool enableOrderedClicksForColliders = true;
    bool preciseRootCollisions = false;
};

template <typename Nodes>
bool Map::CheckFreeSpace(IMapObject* object, Nodes&& nodes) {
    bool any = false;
    for (Node& node : nodes) {
        any = true;
        if (!NodeIsAvailable(object, &node)) return false;
    }
    return any;
}

}  // namespace Dravik
