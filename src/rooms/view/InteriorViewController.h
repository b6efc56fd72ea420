#pragma once
// The hub every redraw of a room's progress and every completed stage goes through.
#include "base/Event.h"

namespace Dravik {

class IRoom;
class InteriorView;
struct RoomStage;

/// Runs one queued redraw pass at a time: a call made before the pending pass has run replaces it, room and stage
/// alike, so only the last request's events are raised. Without a live queue nothing is drawn.
class InteriorViewController {
public:
    /// Queues a pass that raises `OnDrawRoomProgress`, `OnRoomDrawn` and, with a stage, `OnStageComplete`.
    static void CallDrawRoom(IRoom* room, const RoomStage* stage);
    static void CallOnStageComplete(IRoom* room, const RoomStage* stage) { CallDrawRoom(room, stage); }

    static bool BubbleShow() { return bubbleShow; }
    /// A change raises `OnBubbleShowModeChange`; the same value does nothing.
    static void BubbleShow(bool value);

    static inline Engine::Event<IRoom*, InteriorView*> OnRoomWasView;
    static inline Engine::Event<IRoom*, const RoomStage*> OnStageComplete;
    static inline Engine::Event<IRoom*> OnDrawRoomProgress;
    static inline Engine::Event<IRoom*> OnRoomDrawn;
    static inline Engine::Event<bool> OnBubbleShowModeChange;

    /// Forgets the events and the bubble flag (tests, restarts).
    static void ResetStatics();

private:
    static inline bool bubbleShow = true;
};

}  // namespace Dravik
