/*
 * Keeps a portrait for each speaker with a character and places it at a slot of the speaker's
 * position. The first Init calls Build, which folds the configured templates and containers into
 * one setting per position. Each Init then sorts the speakers, spawns or reuses their portraits,
 * and despawns those no longer listed. A portrait moves between the shown list and the pool of its
 * position, and is not destroyed when it leaves. Deinit returns the shown portraits to their
 * pools, ready for the next run.
 */
#include "dialogue/conversations/ui/UIConversationPositionedSpawner.h"

#include <algorithm>
#include <stdexcept>

#include "base/Describe.h"
#include "dialogue/conversations/ConversationDatabase.h"
#include "dialogue/conversations/ui/UIConversationHolder.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace Dravik {

DESCRIBE(UIConversationPositionedSpawner)
DESCRIBE_NESTED(UIConversationPositionedSpawner::Prefab, UIConversationPositionedSpawnerPrefab)
DESCRIBE_NESTED(UIConversationPositionedSpawner::Container, UIConversationPositionedSpawnerContainer)

void UIConversationPositionedSpawner::Describe(Engine::Type<UIConversationPositionedSpawner>& type) {
    type.Field("nameHolder", &UIConversationPositionedSpawner::nameHolder);
    type.Field("parent", &UIConversationPositionedSpawner::parent);
    type.Field("prefabs", &UIConversationPositionedSpawner::prefabs);
    type.Field("containers", &UIConversationPositionedSpawner::containers);
}

void UIConversationPositionedSpawner::Prefab::Describe(Engine::Type<Prefab>& type) {
    type.Field("view", &Prefab::view);
    type.Field("positions", &Prefab::positions);
}

void UIConversationPositionedSpawner::Container::Describe(Engine::Type<Container>& type) {
    type.Field("position", &Container::position);
    type.Field("reverted", &Container::reverted);
    type.Field("spawn", &Container::spawn);
    type.Field("despawn", &Container::despawn);
    type.Field("points", &Container::points);
}

namespace {
// Finds the value for a key, or appends a default one, so a new counter starts at 0. The returned
// reference holds only until the next append to the same list.
template <typename V>
V& Entry(std::vector<std::pair<std::string, V>>& list, const std::string& key) {
    for (auto& [name, value] : list)
        if (name == key) return value;
    return list.emplace_back(key, V{}).second;
}

// A slot node that is not set counts as the origin.
Engine::Vec3 LocalOf(const Engine::Ref<Engine::Node>& node) { return node ? node->LocalPosition() : Engine::Vec3(0); }
}  // namespace

// Active speakers come first. Together with the stable sort, inactive A, active B and active C
// become B, C, A.
bool UIConversationPositionedSpawner::SortSpeakers(const ConversationSpeaker& x, const ConversationSpeaker& y) {
    return x.IsActive() && !y.IsActive();
}

// Runs once, before anything is shown. The positions come from the conversation database, or are
// Left and Right without one; a container for a position outside that list is ignored.
void UIConversationPositionedSpawner::Build() {
    const ConversationDatabase* table = ConversationDatabase::Instance();
    const std::vector<std::string> positions = table ? table->Positions() : std::vector<std::string>{"Left", "Right"};
    for (const std::string& position : positions) {
        Setting setting;
        // The first template that names the position wins.
        for (const Prefab& prefab : prefabs)
            if (std::find(prefab.positions.begin(), prefab.positions.end(), position) != prefab.positions.end()) {
                setting.Prefab = prefab.view;
                break;
            }
        // There is no break here: if two containers name the same position, the later one
        // overrides the earlier.
        for (const Container& container : containers) {
            if (container.position != position) continue;
            setting.Reverted = container.reverted;
            setting.SpawnPoint = LocalOf(container.spawn);
            setting.DespawnPoint = LocalOf(container.despawn);
            setting.Points.clear();
            for (const auto& point : container.points) setting.Points.push_back(LocalOf(point));
        }
        settings.emplace_back(position, std::move(setting));
        speakers.emplace_back(position, Shown{});
        speakerPool.emplace_back(position, std::deque<IConversationSpeakerView*>{});
    }
    // From here on only the settings are read, so later changes to these two fields have no
    // effect.
    prefabs.clear();
    containers.clear();
    isInitialized = true;
}

// Unlike Entry, an unknown position throws instead of being added, because an empty setting could
// not show anyone.
UIConversationPositionedSpawner::Setting& UIConversationPositionedSpawner::SettingOf(const std::string& position) {
    for (auto& [name, setting] : settings)
        if (name == position) return setting;
    throw std::runtime_error(GetNode().Name() + ": no speaker position \"" + position + "\"");
}

IConversationSpeakerView* UIConversationPositionedSpawner::GetView(const ConversationSpeaker& speaker) {
    for (auto& [position, shown] : speakers)
        if (position == speaker.Position())
            for (auto& [key, view] : shown)
                if (key == speaker) return view;
    return nullptr;
}

void UIConversationPositionedSpawner::Init(std::vector<ConversationSpeaker>& list) {
    if (!isInitialized) Build();
    // Slots are counted afresh for each phrase, so a portrait that stays can still move to another
    // slot.
    orders.clear();
    std::stable_sort(list.begin(), list.end(), SortSpeakers);
    // Starts as a copy of everyone shown; each speaker still listed is struck off, and the rest
    // leave. Copies are needed because spawning and despawning change the shown lists.
    std::vector<ConversationSpeaker> leaving;
    for (auto& [position, shown] : speakers)
        for (auto& [key, view] : shown) leaving.push_back(key);
    for (const ConversationSpeaker& speaker : list) {
        // A speaker without a character has no portrait to place or to find again later.
        if (!speaker.HasCharacter()) continue;
        if (nameHolder && speaker.IsActive()) nameHolder->Init(speaker);
        std::erase(leaving, speaker);
        // Counts per position: three speakers on one position get 0, 1 and 2, whatever stands on
        // the others.
        size_t& order = Entry(orders, speaker.Position());
        Spawn(speaker, order++);
    }
    // Leaving portraits reach the pool only after the spawning, so a newcomer in the same phrase
    // does not take one over.
    for (const ConversationSpeaker& speaker : leaving) Despawn(speaker);
}

void UIConversationPositionedSpawner::Spawn(const ConversationSpeaker& speaker, size_t order) {
    IConversationSpeakerView* view = GetView(speaker);
    if (!view) view = CreateView(speaker);
    if (!view) return;
    InitView(*view, speaker);
    // The order is capped at the last slot: with two points, orders 0, 1 and 2 go to points 0, 1
    // and 1. With no points the portrait sits at the local origin.
    const Setting& setting = SettingOf(speaker.Position());
    if (setting.Points.empty())
        Move(*view, Engine::Vec3(0));
    else
        Move(*view, setting.Points[std::min(order, setting.Points.size() - 1)]);
}

// Takes the portrait that has waited longest in the position's pool, and instantiates the template
// only when the pool is empty. The caller must pass the result to InitView, which records it as
// shown.
IConversationSpeakerView* UIConversationPositionedSpawner::CreateView(const ConversationSpeaker& speaker) {
    auto& pool = Entry(speakerPool, speaker.Position());
    if (!pool.empty()) {
        IConversationSpeakerView* view = pool.front();
        pool.pop_front();
        view->ViewNode().SetActive(true);
        return view;
    }
    const Setting& setting = SettingOf(speaker.Position());
    if (!setting.Prefab)
        throw std::runtime_error(GetNode().Name() + ": no portrait template serves \"" + speaker.Position() + "\"");
    // Without a parent node, portraits become children of the spawner's own node.
    Engine::Node* holder = parent ? parent.Get() : &GetNode();
    Engine::Node* copy = Engine::World::Main().Instantiate(setting.Prefab->GetNode(), holder);
    for (const auto& component : copy->Components())
        if (auto* view = dynamic_cast<IConversationSpeakerView*>(component.get())) return view;
    // The copy is already in the scene, so it is removed before the throw.
    copy->Destroy();
    throw std::runtime_error(GetNode().Name() + ": the portrait template has no speaker view");
}

// Runs for portraits that stay as well, so they are initialized again with each phrase. The check
// below keeps a speaker from being listed twice.
void UIConversationPositionedSpawner::InitView(IConversationSpeakerView& view, const ConversationSpeaker& speaker) {
    view.Init(speaker, SettingOf(speaker.Position()).Reverted);
    view.ViewNode().SetActive(true);
    Shown& shown = Entry(speakers, speaker.Position());
    if (std::none_of(shown.begin(), shown.end(), [&](const auto& entry) { return entry.first == speaker; }))
        shown.emplace_back(speaker, &view);
}

void UIConversationPositionedSpawner::Despawn(const ConversationSpeaker& speaker) {
    if (IConversationSpeakerView* view = GetView(speaker)) DeinitView(*view, speaker.Position());
}

// The position must be the one the view was shown at: its pool serves only that position, whose
// template the view was made from.
void UIConversationPositionedSpawner::DeinitView(IConversationSpeakerView& view, const std::string& position) {
    Shown& shown = Entry(speakers, position);
    std::erase_if(shown, [&](const auto& entry) { return entry.second == &view; });
    Entry(speakerPool, position).push_back(&view);
    view.Deinit();
    view.ViewNode().SetActive(false);
}

void UIConversationPositionedSpawner::Move(IConversationSpeakerView& view, Engine::Vec3 to) {
    view.ViewNode().SetLocalPosition(to);
}

void UIConversationPositionedSpawner::Deinit() {
    if (!isInitialized) return;
    // DeinitView erases from the shown lists, so the views are collected first and the loop over
    // them stays valid.
    std::vector<std::pair<IConversationSpeakerView*, std::string>> shownViews;
    for (auto& [position, shown] : speakers)
        for (auto& [key, view] : shown) shownViews.emplace_back(view, position);
    for (auto& [view, position] : shownViews) DeinitView(*view, position);
}

}  // namespace Dravik
