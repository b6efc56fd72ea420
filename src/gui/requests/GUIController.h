#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/scene/Node.h"
#include "gui/requests/DialogElement.h"
#include "gui/requests/HintData.h"
#include "gui/windows/WindowSettings.h"
#include "items/storage/Storage.h"

namespace Dravik {

/// The request bus between game code and the windows that serve it: each request raises its event, to which the
/// serving window subscribed when it woke up. A request nobody serves does nothing; a failure inside a server is
/// logged by the event and the request returns.
class GUIController {
public:
    using Callback = std::function<void()>;
    using AwaitedTask = std::function<Engine::Task<void>()>;
    using DialogElement = Dravik::DialogElement;

    static inline Engine::Event<> CallCloseHint;
    static inline Engine::Event<Engine::Node*, const HintData&> CallHint;
    static inline Engine::Event<int32_t> CallBank;
    static inline Engine::Event<Callback> OnShowConsumingEntitiesRequested;
    /// The parts (none: close the dialog), the title, the cancel and the refresh callback.
    static inline Engine::Event<std::shared_ptr<DialogList>, const std::string&, Callback, Callback> CallDialog;
    static inline Engine::Event<const std::vector<std::any>&> OnUITutorialRequest;
    static inline Engine::Event<bool> OnUITutorialCloseRequest;
    static inline Engine::Event<> OnUITutorialNext;
    static inline Engine::Event<> CallFBConnect;
    static inline Engine::Event<> CallFriends;
    static inline Engine::Event<const std::any&, bool> CallProgress;
    /// Entity, finish time (game-clock seconds), length (seconds), name, speed-up, price, tap speed-up.
    static inline Engine::Event<const std::any&, int64_t, int32_t, const std::string&, Callback,
                                std::function<double()>, std::function<int64_t()>>
        CallProgressFull;
    static inline Engine::Event<const std::vector<std::any>&, bool> CallProgressForFeed;
    static inline Engine::Event<const std::vector<std::any>&, WindowSettings, bool> CallProgressForFeedCustom;
    static inline Engine::Event<const std::any&> CallProgressBonusEffect;
    static inline Engine::Event<const std::any&> CallShop;
    static inline Engine::Event<AwaitedTask, Callback, Callback> CallAwait;
    /// Enlarges a storage; the preset that offers it calls this back with the storage and its scene object.
    using StorageExtend = std::function<void(Storage&, Engine::Node*)>;
    /// The storage, items offered for a video, the storage's scene object and the extend action.
    static inline Engine::Event<Storage&, const std::vector<Item>&, Engine::Node*, StorageExtend>
        OnStorageUpgradeRequested;

    static void CloseHint() { RaiseIfServed(CallCloseHint); }
    static void ShowHint(Engine::Node* target, const HintData& data) { RaiseIfServed(CallHint, target, data); }
    static void ShowBank(int32_t id) { RaiseIfServed(CallBank, id); }
    static void ShowConsumingEntities(Callback accept) { RaiseIfServed(OnShowConsumingEntitiesRequested, accept); }
    static void ShowDialog(const std::string& title, std::shared_ptr<DialogList> list, Callback cancel = {},
                           Callback refresh = {}) {
        RaiseIfServed(CallDialog, list, title, cancel, refresh);
    }
    static void StorageUpgradeRequested(Storage& storage, const std::vector<Item>& adItems, Engine::Node* target,
                                        StorageExtend extend) {
        RaiseIfServed(OnStorageUpgradeRequested, storage, adItems, target, extend);
    }
    static void ShowTutorial(const std::vector<std::any>& data) { RaiseIfServed(OnUITutorialRequest, data); }
    static void CloseTutorial() { RaiseIfServed(OnUITutorialCloseRequest, true); }
    static void UITutorialNext() { RaiseIfServed(OnUITutorialNext); }
    static void ShowFBConnect() { RaiseIfServed(CallFBConnect); }
    static void ShowFriends() { RaiseIfServed(CallFriends); }
    static void ShowProgress(const std::any& entity, bool flag) { RaiseIfServed(CallProgress, entity, flag); }
    static void ShowProgress(const std::any& entity, int64_t finishTime, int32_t length, const std::string& name,
                             Callback speedUp, std::function<double()> price, std::function<int64_t()> tapSpeedUp) {
        RaiseIfServed(CallProgressFull, entity, finishTime, length, name, speedUp, price, tapSpeedUp);
    }
    static void ShowProgress(const std::vector<std::any>& jobs, bool autoMainTarget) {
        RaiseIfServed(CallProgressForFeed, jobs, autoMainTarget);
    }
    static void ShowProgress(const std::vector<std::any>& jobs, WindowSettings settings, bool autoMainTarget) {
        RaiseIfServed(CallProgressForFeedCustom, jobs, settings, autoMainTarget);
    }
    static void ShowProgressBonusEffect(const std::any& entity) { RaiseIfServed(CallProgressBonusEffect, entity); }
    static void ShowShop(const std::any& data) { RaiseIfServed(CallShop, data); }

    /// Hands the task to the waiting window when there is one; otherwise awaits it here and then completes. A
    /// failed task fails the returned one, and `callbackComplete` does not run.
    static Engine::Task<void> ShowAwaitUI(AwaitedTask activeTask, Callback callbackComplete, Callback callbackCancel);

    // Dialog records.
    static std::shared_ptr<DialogElement> AddBackgroundDefault();
    static std::shared_ptr<DialogElement> AddBackgroundAlt();
    static std::shared_ptr<DialogElement> AddButtonDefault(std::string text, Callback action, bool callOnClose,
                                                           std::optional<Item> item = std::nullopt);
    static std::shared_ptr<DialogElement> AddButtonBlue(std::string text, Callback action, bool callOnClose);
    static std::shared_ptr<DialogElement> AddButtonRed(std::string text, Callback action, bool callOnClose);
    static std::shared_ptr<DialogElement> AddButtonConfirm(Callback action, bool callOnClose);
    static std::shared_ptr<DialogElement> AddVideoButton(Engine::SpriteHandle icon, std::string description,
                                                         std::string actionID, Callback action);
    /// A video that grants `item` when watched.
    static std::shared_ptr<DialogElement> AddVideoButton(std::string actionID, Item item, Callback action);
    static std::shared_ptr<DialogElement> AddItemsList(std::string title, std::vector<Item> items);
    static std::shared_ptr<DialogElement> AddItemsListBuy(std::string title, std::vector<Item> items,
                                                          PaymentTag paymentTag);
    static std::shared_ptr<DialogElement> AddEntitiesList(std::string title, std::vector<uint16_t> entitiesIDs);
    static std::shared_ptr<DialogElement> AddMob(std::string bubbleText);
    static std::shared_ptr<DialogElement> AddMob(int32_t id, std::string animation, std::string bubbleText);
    static std::shared_ptr<DialogElement> AddMobWithButton(std::string bubbleText, std::string buttonText,
                                                           Callback buttonAction);
    static std::shared_ptr<DialogElement> AddMobWithButton(int32_t id, std::string animation, std::string bubbleText,
                                                           std::string buttonText, Callback buttonAction);
    static std::shared_ptr<DialogElement> AddProgressbar(double current, double max, Engine::SpriteHandle icon);
    static std::shared_ptr<DialogElement> AddStorageProgressbar(double current, double next, Engine::SpriteHandle icon);
    /// `Current` is the elapsed part of a timer of `length` seconds that ends at `targetTime` (game clock).
    static std::shared_ptr<DialogElement> AddTimerProgressbar(int64_t targetTime, int32_t length,
                                                              Callback onTimerReached, Callback onSpeedup,
                                                              Engine::SpriteHandle icon);
    static std::shared_ptr<DialogElement> AddSocialCheckBoxes(std::string title, bool fbState, bool instState);
    static std::shared_ptr<DialogElement> AddSound(std::string soundId);
    static std::shared_ptr<DialogElement> AddTextInput(std::string text,
                                                       std::function<void(const std::string&)> onChange);
    static std::shared_ptr<DialogElement> AddTextLabel(std::string text);
    static std::shared_ptr<DialogElement> AddTitle(std::string text);

private:
    template <typename... A, typename... V>
    static void RaiseIfServed(Engine::Event<A...>& event, V&&... values) {
        if (!event.Empty()) event.Raise(std::forward<V>(values)...);
    }
};

}  // namespace Dravik
