#pragma once
// The lesson and errand steps that act on the inn's rooms or wait for what happens in them.
#include <string>
#include <vector>

#include "base/Ref.h"
#include "quests/stages/TutorialStage.h"

namespace Dravik {

class IRoom;
class InteriorView;
class RoomData;
struct RoomStage;

/// Finishes the first stage named `_step` of the room named `_room` with the look `_variant`, and completes; a room
/// or stage that is not there is passed over.
class TutorialActionOpenRoomVariant : public TutorialAction {
    DESCRIBED(TutorialActionOpenRoomVariant, TutorialAction)

public:
    static constexpr const char* Name = "Interior/PickVariantInStage";
    static constexpr const char* Description = "Finishes a stage of a room with the given look.";
    std::string_view EditorPath() const override { return Name; }

    std::string _room;
    std::string _step;
    std::string _variant;

protected:
    void Begin() override;
};

/// Waits for a look to be placed in the room named `_room`: on the item `_step` (any when blank) and the look
/// `_variant` (any when blank). With `_needPreCheckStage` it completes at once when that already holds.
class TutorialConditionWaitOpenRoomVariant : public TutorialCondition {
    DESCRIBED(TutorialConditionWaitOpenRoomVariant, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/Interior/WaitOpenRoomVariant";
    static constexpr const char* Description = "Waits until a look is placed in a room.";
    std::string_view EditorPath() const override { return Name; }

    std::string _room;
    std::string _step;
    std::string _variant;
    bool _needPreCheckStage = true;

protected:
    void Begin() override;
    void End() override;

private:
    bool AlreadyHolds() const;
    void Picked(IRoom* room, std::string item, std::string variant);
};

/// Completes on the next look placed in any room.
class TutorialConditionWaitPickRoomVariant : public TutorialCondition {
    DESCRIBED(TutorialConditionWaitPickRoomVariant, TutorialCondition)

public:
    static constexpr const char* Name = "Targets/Interior/RoomVariants Select";
    static constexpr const char* Description = "Waits for the next look placed in any room.";
    std::string_view EditorPath() const override { return Name; }

protected:
    void Begin() override;
    void End() override;

private:
    void Picked(IRoom* room, std::string item, std::string variant);
};

/// Waits until the room has `stepCompleted` finished stages, or, with `groups`, until every stage named there at
/// the level of the same index in `levels` is done, in any order. A group without a level is logged and counts
/// as a stage not done.
class TutorialConditionWaitRoomProgress : public TutorialCondition {
    DESCRIBED(TutorialConditionWaitRoomProgress, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/Interior/WaitRoomProgress";
    static constexpr const char* Description = "Waits until a room has progressed far enough.";
    std::string_view EditorPath() const override { return Name; }

    int32_t StepCompleted() const { return stepCompleted; }

    RoomData* roomData = nullptr;
    int32_t stepCompleted = 0;
    std::vector<std::string> groups;
    std::vector<int32_t> levels;

protected:
    void Begin() override;
    void End() override;

private:
    bool Holds();
    void Picked(IRoom* room, std::string item, std::string variant);

    std::vector<const RoomStage*> stages;
    /// Stages named in `groups` that the room lacks or that have no level: never done.
    int32_t missingStages = 0;
    IRoom* room = nullptr;
};

/// Waits until the room `_room` has been drawn in a view.
class TutorialConditionWaitRoomLoad : public TutorialCondition {
    DESCRIBED(TutorialConditionWaitRoomLoad, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/Interior/WaitOpenRoom";
    static constexpr const char* Description = "Waits until a room is shown.";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    RoomData* _room = nullptr;

protected:
    void Begin() override;
    void End() override;

private:
    void RoomWasView(IRoom* room, InteriorView* view);
};

/// Shows or hides the step bubbles of the room on screen, and completes.
class TutorialStageSetModeRoomBubble : public TutorialAction {
    DESCRIBED(TutorialStageSetModeRoomBubble, TutorialAction)

public:
    static constexpr const char* Name = "Interior/ShowOrHideRoomBubble";
    static constexpr const char* Description = "Shows or hides the step bubbles of the room on screen.";
    std::string_view EditorPath() const override { return Name; }

    bool _show = false;

protected:
    void Begin() override;
};

/// Makes `_room` the room behind the room screens; completes once it is loaded there (at once with `instant`, or
/// when it already is the room shown). Without a room screen it completes at once.
class TutorialActionEnterRoom : public TutorialAction {
    DESCRIBED(TutorialActionEnterRoom, TutorialAction)

public:
    static constexpr const char* Name = "Interior/EnterRoom";
    static constexpr const char* Description = "Makes a room the one shown on the room screen.";
    std::string_view EditorPath() const override { return Name; }

    RoomData* _room = nullptr;
    bool instant = false;

protected:
    void Begin() override;
    void End() override;

private:
    void RoomLoaded();
    Engine::Ref<InteriorView> listened;
};

/// Opens the player's room `_room`: the only way a room that is not open from the start becomes open.
class TutorialActionUnlockRoom : public TutorialAction {
    DESCRIBED(TutorialActionUnlockRoom, TutorialAction)

public:
    static constexpr const char* Name = "Interior/UnlockRoom";
    static constexpr const char* Description = "Opens a room for the player.";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    RoomData* _room = nullptr;

protected:
    void Begin() override;
};

/// Waits until every stage of the room is finished.
class TutorialConditionWaitFinishRoom : public TutorialCondition {
    DESCRIBED(TutorialConditionWaitFinishRoom, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/Interior/WaitFinishRoom";
    static constexpr const char* Description = "Waits until a room is finished.";
    std::string_view EditorPath() const override { return Name; }
    std::string Autoname() const override;

    RoomData* room = nullptr;

protected:
    void Begin() override;
    void End() override;

private:
    bool Finished() const;
    void Picked(IRoom* picked, std::string item, std::string variant);
};

/// Waits until the first stage named `_step` of the room is done (any look placed in the room when `_step` is
/// blank).
class TutorialConditionWaitOpenRoomStage : public TutorialCondition {
    DESCRIBED(TutorialConditionWaitOpenRoomStage, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/Interior/WaitOpenRoomStage";
    static constexpr const char* Description = "Waits until a stage of a room is done.";
    std::string_view EditorPath() const override { return Name; }

    RoomData* _room = nullptr;
    std::string _step;

protected:
    void Begin() override;
    void End() override;

private:
    void Picked(IRoom* picked, std::string item, std::string variant);
    IRoom* room = nullptr;
};

/// Waits until the player selects a look for the stage `_step` of the room; a cleared selection is passed over.
/// Without the room or with a blank `_step` it completes at once.
class TutorialConditionWaitSelectVariant : public TutorialCondition {
    DESCRIBED(TutorialConditionWaitSelectVariant, TutorialCondition)

public:
    static constexpr const char* Name = "Conditions/Interior/WaitSelectVariant";
    static constexpr const char* Description = "Waits until a look is selected for a stage.";
    std::string_view EditorPath() const override { return Name; }

    RoomData* _room = nullptr;
    std::string _step;

protected:
    void Begin() override;
    void End() override;

private:
    void Selected(const RoomStage* stage, std::string variant);
    Engine::Ref<IRoom> room;
};

}  // namespace Dravik
