#pragma once
// The town's camera rig: view placement, touch input, restrictions, travel and zoom.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Key.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "core/helpers/ExGenericDelegates.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/cameras/Camera.h"
#include "engine/scene/Component.h"

namespace Engine {
class Preferences;
class SceneCamera;
class WorldCamera;
}  // namespace Engine

namespace Dravik {

class GameCameraBorder;
class GameCameraPermissions;
class IObjectGetter;
class IPositionDefine;
class ISizeDefine;
class MonoBase;

enum class ZoomLevel : uint8_t { Close = 0, Normal = 1, Far = 2, Swipe = 3, NearClose = 4 };

/// One named zoom level: a normalised zoom, and whether a pinch may come to rest on it.
struct ZoomInfo {
    DESCRIBED_STRUCT(ZoomInfo)

    float Value = 0;
    bool UseForSnapping = true;
};

/// The single camera rig of the town, with the engine camera as a child. It turns pointer and touch input into
/// taps, long presses, drag scrolling with inertia and pinch zoom, published as static events; it never decides
/// what was tapped. Restrictions let tutorials and windows switch parts of that control off. Invalid (NaN)
/// destinations are refused with a warning; a zoom table without an entry for a level logs an error and keeps
/// the current zoom.
class GameCamera : public Engine::Component {
    DESCRIBED(GameCamera, Engine::Component)

public:
    /// Flags of what an owner switches off; content names them ("Restrictions": ["Clicks", "Move"]).
    struct Restrictions {
        enum Flags : int32_t {
            None = 0,
            Clicks = 1,
            Zoom = 2,
            Move = 4,
            UI = 8,
            Show = 16,
            Map = 7,
            Everything = 15,
            EveruthingAndShow = 31,
        };
    };
    using Permissions = GameCameraPermissions;

    /// The scene's border and starting point.
    struct SerializeData {
        DESCRIBED_STRUCT(SerializeData)

        Engine::Ref<GameCameraBorder> Border;
        Engine::Vec3 StartingPoint{0};
    };

    static constexpr int ExecutionOrder = 10000;
    static constexpr const char* SceneDataKey = "cam";
    /// The normal of the ground plane, which runs through the origin: the ground is y = 0.
    static constexpr Engine::Vec3 GroundPlane{0, 1, 0};

    static GameCamera* Instance() { return instance.Get(); }
    static Engine::WorldCamera* Camera() { return camera.Get(); }
    static Engine::Node* Transform() { return transform.Get(); }

    static inline Handlers<void(Engine::Ref<Engine::Node>&, bool)> ClickTransfer;
    static inline Engine::Event<> OnCameraInit;
    static inline Engine::Vec3 heightPerCell{0};
    static inline Engine::Event<bool> OnPreClick;
    static inline Handlers<bool()> OnClickValidate;
    static inline Engine::Event<> OnScrollBegin;
    static inline Engine::Event<> OnScrollEnd;
    static inline Engine::Event<> OnCameraUpdate;
    static inline Engine::Event<float> OnZoom;
    static inline Engine::Event<bool> OnClick;
    static inline Handlers<bool()> OnClickBeginCharge;
    static inline Engine::Event<float> OnClickCharging;
    static inline Engine::Event<> OnClickCharged;
    static inline Engine::Event<> OnClickEndCharge;
    static inline Engine::Event<> OnCameraReach;
    static inline Engine::Event<> OnStopFollow;
    static inline std::vector<Engine::Ref<Engine::Node>> CurrentShowTargets;

    // Geometry of the ground plane and the live camera.
    static Engine::Vec3 PointRaycast(Engine::Vec3 worldPoint, const Engine::Camera* view = nullptr);
    static Engine::Vec3 PointRaycast(const Engine::Ray& ray);
    static Engine::Vec3 PointCamera();
    static Engine::Vec3 PointViewport2World(Engine::Vec2 viewportPoint, const Engine::Camera* view = nullptr);
    static Engine::Vec3 PointScreen2World(Engine::Vec2 screenPoint, const Engine::Camera* view = nullptr);
    static Engine::Vec3 PointMouse();
    static Engine::Vec3 PointHeightOffset(float height) { return heightPerCell * height; }
    static Engine::Vec3 PointFlattenHeight(Engine::Vec3 worldPosition);
    static bool PointCenter(const std::vector<Engine::Ref<Engine::Node>>& targets, Engine::Vec3& centre);
    static bool IsValidTarget(const Engine::Node* node);
    static bool IsValidTarget(Engine::Vec3 point);
    static Engine::Vec3 TransformToScrollOffset(Engine::Vec3 point, bool flatten, bool clamp);
    static Engine::Vec3 GetPointClamped(Engine::Vec3 scrollValue, bool instantSoft);
    /// The view of the live camera, or null without one.
    static const Engine::Camera* View();
    /// The interface camera: the camera of the object tagged "GUICamera", else the first canvas camera; null
    /// with an error when there is none.
    static Engine::SceneCamera* GUICamera();
    static Engine::Vec3 PointObject2Screen(const Engine::Node* node);
    static Engine::Vec3 PointScreen2FakeGUI(Engine::Vec3 screenPoint);
    static Engine::Vec3 PointObject2FakeGUI(const Engine::Node* node) {
        return PointScreen2FakeGUI(PointObject2Screen(node));
    }
    /// The entry nearest to the view's centre that passes the condition; the first of equal ones.
    static IPositionDefine* FindNearest(const std::vector<IPositionDefine*>& list,
                                        const std::function<bool(IPositionDefine*)>& condition = {});
    static Engine::Node* FindNearest(const std::vector<Engine::Ref<Engine::Node>>& objects);
    static void SortByDistance(std::vector<IPositionDefine*>& list);
    static void SortByDistance(std::vector<IPositionDefine*>& list, Engine::Vec3 centre);

    // Restrictions and permissions, kept per owner.
    static inline Engine::Event<> OnUpdateRestrictions;
    static inline std::vector<Engine::Ref<Engine::Node>> AllowedTotal;
    static void Block(const Engine::Object* caller, int32_t restrictions);
    static void Block(int32_t restrictions, bool forced);
    static void Unblock(const Engine::Object* caller);
    static void Unblock(bool forced);
    static int32_t GetRestrictions() { return currentRestrictions; }
    static int32_t GetRestrictions(const Engine::Object* caller);
    static bool GotRestictions(const Engine::Object* caller);
    static bool GotPermissions(const Engine::Object* caller);
    static void Allow(const Engine::Object* caller, int32_t permissions,
                      std::vector<Engine::Ref<Engine::Node>> allowed = {},
                      std::vector<IObjectGetter*> dynamicAllowed = {});
    /// Lifts `permissions` for the caller and keeps tappable whatever `live` lists at each recomputation.
    static void AllowLive(const Engine::Object* caller, int32_t permissions,
                          std::function<void(std::vector<Engine::Ref<Engine::Node>>&)> live);
    static void Disallow(const Engine::Object* caller);
    static void UpdateRestrictions(const Engine::Object* caller);
    static void UpdateRestrictions();
    static bool CheckClickAllowed(Engine::Ref<Engine::Node>& node, bool isLongPress);
    static bool CheckUIClickBlocked(const Engine::Node* node, bool checkChildObjects);
    static void BlockUI(std::vector<Engine::RaycastResult>& results, const Engine::PointerEventData& data);
    /// Forgets every owner, handler and the live camera (tests).
    static void ResetStatics();

    bool ShowDisabled() const { return (currentRestrictions & Restrictions::Show) != 0; }
    const SerializeData& SceneData() const { return sceneData; }
    void SetSceneData(const SerializeData* data) { sceneData = data ? *data : SerializeData{}; }
    Engine::Vec3 ScrollMod() const { return scrollMod; }
    Engine::Vec3 GetPosition() const { return scrollOffset; }
    void ScrollTo(Engine::Vec3 position) { scrollOffset = position; }
    void ClampScroll() { scrollOffset = GetPointClamped(scrollOffset, false); }
    Engine::Vec3 CameraOffset() const { return cameraOffset; }
    Engine::Vec3 ShakeOffset() const { return shakeOffset; }
    void DoScreenBorderScroll(float area, float speed);
    bool IsPointerOverUIObject() const;
    void ResetCamera(bool animateZoom);

    // Zoom.
    float zoom() const { return _zoom; }
    void zoom(float value);
    float zoomTarget() const { return zoomRoutine.IsRunning() ? _zoomTarget : _zoom; }
    void SetZoom(float value);
    float ClampZoom(float value) const;
    void Zoom(ZoomLevel level, bool instant);
    void Zoom(float level, bool instant);
    void FreeZoom(float level, bool instant);
    float GetZoomValue(ZoomLevel level) const;
    void SetZoomValue(ZoomLevel level, float value);
    static std::string GetZoomLabel(int index);
    void SetZoomMinMax(float min, float max);
    void ClampZoom();
    int GetNearestZoomLevelIndex(float value) const;
    void CalculateMaxZoom();
    float GetZoomResult(float z) const;
    float DefaultZoom() const { return defaultZoom; }
    void DefaultZoom(float value) { defaultZoom = value; }

    // Travel.
    bool IsShowing() const { return show; }
    float ShowDurationDefault() const { return showDuration; }
    Engine::Vec3 showCameraOffset() const;
    float ShowDuration(Engine::Vec3 targetPoint) const;
    void Show(Engine::Vec3 point, float duration = 0, bool useOffset = false);
    void Show(Engine::Node* target, float height, float duration, bool useOffset);
    /// Flies to the object, raised by half its size when it has one.
    void Show(Engine::Node* target, float duration = 0, bool useOffset = false);
    void Show(const ISizeDefine* target, float duration = 0, bool useOffset = false);
    void ShowInstant(Engine::Vec3 point, bool useOffset = false);
    void SetPosition(Engine::Vec3 point);
    void Follow(Engine::Node* target, bool useOffset = false);
    void Follow(const std::vector<Engine::Ref<Engine::Node>>& targets, bool useOffset = false);
    void StopFollow();
    /// Moves the rig the fraction `weight` towards another camera and takes focus, offset and zoom from there.
    void SyncCamera(const Engine::Camera& other, float weight, bool finaliseZoom);
    /// Puts the rig at once where another view was.
    void MoveTo(Engine::Vec3 position, bool finaliseZoom);
    void ShakeUniform(float force, float duration);
    void ShakeStop();

    // Frame rate: high while touched, lowered in steps after a release, unless the player fixed one.
    /// Where the player's choice is kept ("fps"); none keeps it for the run only.
    static void UsePreferences(Engine::Preferences* store) { preferences = store; }
    int TargetFPS() const { return targetFPS; }
    /// 0 or less: the dynamic rate; else that rate always. Written to the preferences when it changes.
    void TargetFPS(int value);
    bool IsFPSDynamic() const { return targetFPS <= 0; }
    /// Pressed: the high rate at once; released: the slow-down after a pause.
    void SetFPS(bool isMax);
    void SetFPSMin();
    void SetFPSMax();

    int FPS_Max = 60;
    int FPS_Mid = 45;
    int FPS_Min = 60;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    friend class GameCameraBorder;

    static inline Engine::Ref<GameCamera> instance;
    static inline Engine::Ref<Engine::WorldCamera> camera;
    static inline Engine::Ref<Engine::Node> transform;
    static inline int32_t currentRestrictions = Restrictions::None;

    Engine::Routine ScrollControlRoutine();
    Engine::Routine DragRoutine();
    Engine::Routine InertiaRoutine(Engine::Vec3 velocity);
    Engine::Routine PitchZoomRoutine();
    Engine::Routine ClampZoomRoutine();
    Engine::Routine AnimateZoom(float level);
    Engine::Routine ZoomStart();
    Engine::Routine ShowRoutine(Engine::Vec3 point, float duration);
    Engine::Routine FollowRoutine(Engine::Ref<Engine::Node> target);
    Engine::Routine FollowRoutineMulti();
    /// Ends a follow whose target is gone: the map scrolls on from where the rig is, and a travel still under way
    /// ends like every other.
    void LoseFollowTarget(bool reached);
    /// One frame of a follow toward the rig position `goal`, over `duration` seconds: the first arrival ends the
    /// travel and is announced; after it a press on the map, where the map takes input, ends the follow, the map
    /// scrolling on from `released` (from where the rig is, when absent). False once the follow has ended.
    bool FollowFrame(Engine::Vec3 goal, float duration, float& progress, bool& reached,
                     std::optional<Engine::Vec3> released);
    Engine::Routine ShakeUniformRoutine(float force, float duration);
    Engine::Routine SetFPSRoutine();
    void DynamicFPSInit();
    void Click();
    void CancelLongPress();
    void InitZoom();
    void ApplyZoomToCamera(float result);
    void PinchStep(Engine::Vec2 oldMid, float ratio, Engine::Vec2 newMid);
    Engine::Vec3 ScreenOffsetToWorld(Engine::Vec2 twiceMidOffset) const;
    void StopCameraRoutines();
    void TakeOver();
    void RestartInput();
    void EndTravel();
    Engine::Vec3 FocusFromRig() const;
    static Engine::Vec3 TargetRaise(const Engine::Node& target);

    SerializeData sceneData;
    Engine::Ref<Engine::Node> audioListener;
    float scrollSpeed = 5;
    float scrollDeadzone = 1;
    Engine::Vec3 scrollOffset{0};
    Engine::Vec3 cameraOffset{0};
    Engine::Vec3 shakeOffset{0};
    Engine::Vec3 scrollMod{0};
    Engine::Ref<MonoBase> routines;
    int targetFPS = -1;
    Engine::RoutineHandle fpsRoutine;
    static inline Engine::Preferences* preferences = nullptr;
    float minZoom = -80;
    float maxZoom = -270;
    ZoomLevel DefaultZoomLevel = ZoomLevel::Normal;
    float zoomSpeed = 2;
    bool limitZoomToBorders = false;
    bool changeZoomByTouch = true;
    std::vector<ZoomInfo> ZoomLevels;
    float defaultZoom = 0;
    float minZoomValue = 0;
    float maxZoomValue = 1;
    float zoomPrev = 0;
    float _zoom = 0;
    float maxZoomCalculated = 1;
    /// The zoom value the levels are fractions of: the border's limit, or more on a landscape screen.
    float zoomReach = 1;
    std::vector<float> snapZooms;
    Engine::RoutineHandle zoomRoutine;
    float _zoomTarget = 0;
    float LongPressDuration = 1;
    Engine::RoutineHandle shakeRoutine;
    bool useCameraOffset = false;
    Engine::Vec2 _showCameraOffset{0};
    Engine::AnimationCurve showApproachCurve{std::vector<Engine::Keyframe>{{0, 0, 0, 0}, {1, 1, 0, 0}}};
    float showDuration = 0.85f;
    bool show = false;

    // The press being handled by the drag routine.
    bool useLongPress = false;
    Engine::RoutineHandle snapRoutine;
    Engine::RoutineHandle inputRoutine;
    Engine::IVec2 fittedScreen{0, 0};
};

}  // namespace Dravik
