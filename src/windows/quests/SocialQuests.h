#pragma once
// The quest boxes of the social network and of the offer wall: what each box shows and what its button does.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Json.h"
#include "base/Ref.h"
#include "engine/scene/Component.h"
#include "items/values/Item.h"
#include "windows/quests/UIQuestBox.h"

namespace Dravik {

class Player;

/// What the social quest needs of the social network's adapter (key "fb").
class ISocialQuestAdapter {
public:
    virtual ~ISocialQuestAdapter() = default;
    virtual bool IsLoggedIn() const = 0;
    /// Starts the network's login; its answer comes later.
    virtual void Login() = 0;
    virtual int32_t FriendsCount() const = 0;
};

/// The three-stage social quest: log in (stage 0), visit the game's forum page (1), have more than nine friends
/// playing (2), done (3). Its stages are saved per profile in "fbquest". Without the network's adapter the box
/// waits (`NotReady`).
class FaceBookQuestController {
public:
    static constexpr const char* SaveKey = "fbquest";

    /// Finds the social network's adapter; filled at start-up by whoever provides the network; empty: none.
    static inline std::function<ISocialQuestAdapter*()> socialProvider;
    /// The adapter, kept once the provider found one; null while there is none.
    static ISocialQuestAdapter* social();

    /// The stage; the first use reads the stored stages.
    static int32_t QuestStage();
    static void Init();
    static UIQuestBox::Modes Status();
    static bool PendingReward();
    static void FBButtonPressed(const Item& reward);
    static std::optional<Engine::JsonValue> OnSerialize(Player& player);
    static void OnDeserialize(Player& player, const Engine::JsonValue* data);
    /// Back to the start of a run (tests, restarts).
    static void ResetStatics();

    static inline Engine::Event<> onUpdateData;
    static inline int32_t questStage = -1;
    static inline int32_t rewardStage = 0;
    /// What the provider found; whoever fills the provider keeps it alive for the run.
    static inline ISocialQuestAdapter* _social = nullptr;
};

/// Fills one quest box from the social quest: its state, "title stage/3" and the stage's text.
class FaceBookViewController : public Engine::Component {
    DESCRIBED(FaceBookViewController, Engine::Component)

public:
    void OnUpdateData();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Engine::Ref<UIQuestBox> questBox;
    int32_t needFriends = 10;
    Item reward;
    std::string titleText = "facebook_quest_title";
    std::vector<std::string> descriptionText{"facebook_quest_stage1", "facebook_quest_stage2", "facebook_quest_stage3"};

private:
    void Pressed();
};

/// The offer wall's quest: ready while the wall has offers; the button opens it.
class TapjoyQuestController {
public:
    static UIQuestBox::Modes Status();
    static void QuestButtonPressed();

    static inline Engine::Event<> onUpdateData;
};

/// Fills one quest box from the offer wall.
class TapjoyViewController : public Engine::Component {
    DESCRIBED(TapjoyViewController, Engine::Component)

public:
    void OnUpdateData();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    Engine::Ref<UIQuestBox> questBox;
    std::string titleText = "tapjoy_quest_title";
    std::string descriptionText = "tapjoy_quest_description";
};

}  // namespace Dravik
