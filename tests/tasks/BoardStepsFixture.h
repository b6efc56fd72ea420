#pragma once
// The shipped content with a loaded player who owns the inn, the game's merge window registered and open on the
// inn's board, the tutorial pointers, and a sequence whose steps each test builds.
#include <memory>
#include <string>

#include "../items/PlayerItemsFixture.h"
#include "board/model/MergeContext.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/UIBoardElement.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "entities/EntityDatabase.h"
#include "entities/PlayerEntities.h"
#include "gui/pointers/FloatingGUI.h"
#include "gui/windows/WindowBase.h"
#include "quests/stages/TutorialBase.h"
#include "quests/stages/TutorialSteps.h"

namespace TasksTesting {

class BoardStepsFixture : public ItemsTesting::PlayerItemsFixture {
protected:
    void SetUp() override {
        PlayerItemsFixture::SetUp();
        Dravik::WindowBase::ResetStatics();
        Dravik::TutorialBase::Active.clear();
        registry = owner->AddComponent<Dravik::PlayerEntities>(true);
        innData = (*Dravik::EntityDatabase::Instance())["inn"];
        ASSERT_NE(innData, nullptr);
        innEntity = Dravik::EntityBase::Create(innData, {}, *registry);
        inn = dynamic_cast<Dravik::MergeContext*>(innEntity.get());
        ASSERT_NE(inn, nullptr);

        Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("ui/pointers"), nullptr);
        gui = scene->CreateRoot("GUI");
        gui->SetActive(false);
        Engine::Node* made =
            Engine::World::Main().Instantiate(Engine::Assets::Main().Prefab("board/merge_window"), gui);
        ASSERT_NE(made, nullptr);
        window = made->GetComponent<Dravik::UIMerge>();
        ASSERT_NE(window, nullptr);
        gui->SetActive(true);
        Dravik::WindowBase::InitElements(*gui->AddComponent<Engine::RectTransform>());
        Frames(2);
        ASSERT_EQ(Dravik::WindowBase::GetElement<Dravik::UIMerge>(), window);
    }
    void TearDown() override {
        Dravik::TutorialBase::Active.clear();
        // The board's storages read its element definitions when they leave, so it goes before the tables.
        if (registry) registry->Unload();
        innEntity.reset();
        Engine::World::Main().Clear();
        Dravik::WindowBase::ResetStatics();
        PlayerItemsFixture::TearDown();
    }

    /// Opens the merge window on the inn and lets its element views come.
    void OpenInn() {
        window->Open(inn);
        Frames(20);
        ASSERT_TRUE(window->UIBoard()->IsInited());
    }
    /// A sequence whose children are the steps written in content form, idle until `Begin`.
    Dravik::TutorialBase* Sequence(std::string_view stepsJson) {
        Engine::LoadContext loading("test");
        const std::string text =
            std::string(R"({"name": "Lesson", "TutorialBase": {}, "children": )") + std::string(stepsJson) + "}";
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(text)->TryObject(), loading);
        loading.ThrowIfErrors();
        Engine::Node* node = Engine::World::Main().Instantiate(*made, nullptr);
        return node->GetComponent<Dravik::TutorialBase>();
    }
    template <typename T>
    T* Step(Dravik::TutorialBase& root, const std::string& name) {
        return root.GetNode().Find(name)->GetComponent<T>();
    }
    Dravik::ElementData* Element(std::string_view name) { return (*Dravik::ElementDatabase::Instance())[name]; }
    Dravik::Board& Board() { return *inn->Board(); }
    Engine::Node* ViewAt(Dravik::Int2 cell) {
        const Dravik::ElementPtr& element = Board().GetItem(cell);
        Dravik::UIBoardElement* view = element ? window->UIBoard()->ViewOf(element.get()) : nullptr;
        return view ? &view->GetNode() : nullptr;
    }
    static Engine::Key KeyOf(Dravik::TutorialBase& root) {
        return Engine::Key(static_cast<const Engine::Object*>(&root));
    }

    Dravik::PlayerEntities* registry = nullptr;
    Dravik::EntityData* innData = nullptr;
    std::shared_ptr<Dravik::EntityBase> innEntity;
    Dravik::MergeContext* inn = nullptr;
    Engine::Node* gui = nullptr;
    Dravik::UIMerge* window = nullptr;
};

}  // namespace TasksTesting
