/*
 * Plays a show of firework bursts over the GUI when a level-up of the current player is presented.
 * Init hooks up the listeners, Play finds the overlay and opens it, and Open starts the routine
 * Show, which launches the bursts one by one, holds them, hides them and closes the overlay. The
 * copies stay in `fireworks`, so a later show can replay them. `showing` keeps two shows from
 * overlapping, and `sceneLoadedAt` blocks a show too soon after a scene load.
 */
#include "windows/fireworks/FestivalFireworks.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "gui/GUIManager.h"
#include "player/Player.h"

namespace Dravik {

namespace {

// The wait after each launch: 10 bursts take about 2 seconds to launch, and the hold time follows.
constexpr double kLaunchSeconds = 0.2;
constexpr double kHoldSeconds = 5;

}  // namespace

DESCRIBE(FestivalFireworks)
void FestivalFireworks::Describe(Engine::Type<FestivalFireworks>& type) {
    type.Field("templates", &FestivalFireworks::templates).Required();
    type.Field("fireworkCount", &FestivalFireworks::fireworkCount);
    type.Field("timeDelay", &FestivalFireworks::timeDelay);
    type.Method("Open", &FestivalFireworks::Open);
}

void FestivalFireworks::Init() {
    const Engine::Key owner("FestivalFireworks");
    // Removing by the fixed key first leaves one listener per signal even if Init runs again.
    Player::OnLevelUpAnimation.RemoveAll(owner);
    Player::OnLevelUpAnimation.Add(owner, &FestivalFireworks::OnLevelUpPresented);
    Engine::SceneManager::OnSceneLoaded().RemoveAll(owner);
    Engine::SceneManager::OnSceneLoaded().Add(owner, [](Engine::Scene&) { MarkSceneLoaded(); });
    MarkSceneLoaded();  // the first scene is in already
}

void FestivalFireworks::MarkSceneLoaded() { sceneLoadedAt = Engine::RoutineScheduler::Main().GameTime(); }

void FestivalFireworks::OnLevelUpPresented(Player* player, int32_t) {
    // A scene without the overlay (the gallery) has no show for a level.
    if (player && player->IsCurrent() && Find()) Play();
}

FestivalFireworks* FestivalFireworks::Find() {
    // The search through the GUI root runs only while no overlay is remembered, for example after
    // the last one was destroyed.
    if (!instance) {
        GUIManager* root = GUIManager::Instance();
        FestivalFireworks* found = root ? root->GetNode().GetComponentInChildren<FestivalFireworks>(true) : nullptr;
        if (found) instance = Engine::Ref<FestivalFireworks>(found);
    }
    return instance.Get();
}

void FestivalFireworks::OnCreate() {
    instance = Engine::Ref<FestivalFireworks>(this);
    // The templates serve only as models to copy, so they are hidden themselves.
    for (const auto& shape : templates)
        if (Engine::Node* node = shape.Get()) node->SetActive(false);
}

void FestivalFireworks::OnDestroy() {
    // Clears the reference only if it is its own; another overlay may have registered itself
    // since.
    if (instance.Get() == this) instance = {};
}

void FestivalFireworks::Play() {
    FestivalFireworks* show = Find();
    if (!show) {
        Engine::Log::Error("Fireworks is null");
        return;
    }
    show->Open();
}

bool FestivalFireworks::TryOpen() const {
    // Refuses until `kQuietSeconds` of game time have passed since the last scene load.
    return Engine::RoutineScheduler::Main().GameTime() - sceneLoadedAt >= kQuietSeconds;
}

void FestivalFireworks::Open() {
    // A call during a running show is dropped; a second routine would move and hide the same
    // bursts.
    if (!TryOpen() || showing) return;
    GetNode().SetActive(true);
    showing = true;
    StartRoutine(Show());
}

void FestivalFireworks::Close() { GetNode().SetActive(false); }

// Cleared here and not at the end of Show, so a show cut short by hiding the overlay also allows
// the next one.
void FestivalFireworks::OnDisable() { showing = false; }

Engine::Vec2 FestivalFireworks::NewFireworkTransform() {
    Engine::Random& random = Engine::Random::Stream("fireworks");
    // Offsets of up to 450 sideways and 250 up or down, used as the anchored position of a burst.
    fireworkTransform = {static_cast<float>(random.Range(-450, 450)), static_cast<float>(random.Range(-250, 250))};
    return fireworkTransform;
}

Engine::Routine FestivalFireworks::Show() {
    // Destroyed copies go first, so that the size compared below counts only living ones.
    std::erase_if(fireworks, [](const Engine::Ref<Engine::Node>& node) { return !node; });
    if (static_cast<int32_t>(fireworks.size()) < fireworkCount) {
        std::vector<Engine::Node*> shapes;
        for (const auto& shape : templates)
            if (shape) shapes.push_back(shape.Get());
        if (shapes.empty()) co_return;
        for (int32_t i = 0; i < fireworkCount; ++i) {
            // Relies on Range leaving out its upper bound: with 3 shapes the index is 0, 1 or 2.
            Engine::Node* shape =
                shapes[static_cast<size_t>(Engine::Random::Stream("fireworks").Range(0, int(shapes.size())))];
            Engine::Node* copy = Engine::World::Main().Instantiate(*shape, &GetNode());
            copy->SetLocalScale({1, 1, 1});
            if (auto* rect = copy->GetComponent<Engine::RectTransform>())
                rect->SetAnchoredPosition(NewFireworkTransform());
            copy->SetActive(true);
            fireworks.emplace_back(copy);
            co_await Engine::Seconds(kLaunchSeconds);
        }
    } else {
        for (const auto& firework : fireworks) {
            // Checked inside the loop because a copy can be destroyed during the waits between
            // launches.
            Engine::Node* node = firework.Get();
            if (!node) continue;
            node->SetActive(false);  // a burst plays again from its start
            if (auto* rect = node->GetComponent<Engine::RectTransform>())
                rect->SetAnchoredPosition(NewFireworkTransform());
            node->SetActive(true);
            co_await Engine::Seconds(kLaunchSeconds);
        }
    }
    co_await Engine::Seconds(kHoldSeconds);
    // Hides one burst per frame instead of all at once.
    for (const auto& firework : fireworks) {
        if (Engine::Node* node = firework.Get()) node->SetActive(false);
        co_await Engine::NextFrame();
    }
    // Hiding the overlay triggers OnDisable, which clears `showing`.
    Close();
}

}  // namespace Dravik
