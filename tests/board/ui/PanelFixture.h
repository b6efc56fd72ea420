#pragma once
// The board's test tables over the shipped settings, the shipped player loaded as the current one, a 4x3 inn board with
// a shelf of two places, and the merge window showing it with element views that can be dragged.
#include <memory>

#include "../../player/ShippedPlayer.h"
#include "../BoardFixture.h"
#include "board/model/MergeContext.h"
#include "board/ui/DraggableUIObject.h"
#include "board/ui/UIBoard.h"
#include "board/ui/UIMerge.h"
#include "board/ui/elements/UIBoardElement.h"
#include "board/ui/elements/UIElementMover.h"
#include "board/ui/elements/UIElementScaleTweener.h"
#include "board/ui/elements/UIElementSpawner.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "core_ext/pools/SimplePool.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "items/PlayerItems.h"
#include "items/payment/Payment.h"
#include "platform/Preferences.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/storage/PlayerProfile.h"
#include "visuals/tweens/TweenScaleMulti.h"

namespace Dravik::Testing {

class PanelFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // The shipped settings and player, over the board's test tables, which stand in for the shipped ones.
        std::filesystem::remove(folder / "settings/DataManager.json");
        PlayerTesting::UseShippedContent({folder.Path()});
        ASSERT_NE(ElementDatabase::Instance(), nullptr);
        // Texts read as their keys: no language is loaded.
        Language::Reset();
        Player::ResetStatics();
        PlayerData::ResetStatics();
        std::filesystem::create_directories(folder / "prefs");
        store = std::make_unique<Engine::Preferences>(folder.Path() / "prefs", clock);
        PlayerProfileLocal::UsePreferences(store.get());
        Player& player = PlayerTesting::MakeShippedPlayer(*scene);
        // The prices below count from 100 coins and 10 gems.
        PlayerTesting::ShippedPart<PlayerItems>(player, "Items").itemsDefault = {ItemLight(0, 100), ItemLight(1, 10)};
        PlayerTesting::Wake(player);
        for (int i = 0; i < 20 && !player.IsLoaded(); ++i) Frame();
        ASSERT_TRUE(player.IsLoaded());
        ASSERT_NE(PlayerItems::Current(), nullptr);
        Messages::OnMessageShowRequested.Add(Engine::Key("toasts"),
                                             [this](const std::string& text, float) { toasts.push_back(text); });
        PlayerItems::OnGlobalItemsUpdate.Add(Engine::Key("changes"), [this](int32_t id, double count, Engine::Node*) {
            changes.emplace_back(id, count);
        });

        context = std::make_shared<MergeContext>();
        context->_board->size = {4, 3};
        context->_board->_recipes = {"garden", "bakery"};
        context->_inventory->size.valueBase = 2;
        context->_inventory->size.valueIncrement = 1;
        context->_inventory->size.maxLevel = 2;
        context->_inventory->size.UpgradeItems = {{0, true, {ItemLight(0, 50)}}};
        context->Init();

        windowNode = scene->CreateRoot("Window");
        window = windowNode->AddComponent<UIMerge>();
        Engine::Node* boardNode = windowNode->AddChild("Board");
        boardNode->SetActive(false);
        view = boardNode->AddComponent<UIBoard>();
        Engine::Node* grid = boardNode->AddChild("Grid");
        grid->AddComponent<Engine::RectTransform>();
        auto* layout = grid->AddComponent<Engine::GridLayoutGroup>();
        layout->SetCellSize({100, 100});
        layout->SetSpacing({10, 10});
        view->_gridLayout = Engine::Ref<Engine::GridLayoutGroup>(layout);
        window->_board = Engine::Ref<UIBoard>(view);

        Engine::Node* templateNode = windowNode->AddChild("Template");
        templateNode->SetActive(false);
        templateNode->AddComponent<Engine::RectTransform>();
        auto* element = templateNode->AddComponent<UIBoardElement>();
        auto* mover = templateNode->AddComponent<UIElementMover>();
        mover->_draggableUIObject = Engine::Ref<DraggableUIObject>(templateNode->AddComponent<DraggableUIObject>());
        element->_viewComponents.emplace_back(mover);
        auto* scaler = templateNode->AddComponent<UIElementScaleTweener>();
        scaler->_tweener = Engine::Ref<TweenScaleMulti>(templateNode->AddComponent<TweenScaleMulti>());
        element->_viewComponents.emplace_back(scaler);
        Engine::Node* views = boardNode->AddChild("Views");
        views->AddComponent<Engine::RectTransform>();
        auto* pool = views->AddComponent<SimplePool>();
        pool->_prefab = Engine::Ref<Engine::Node>(templateNode);
        auto* spawner = views->AddComponent<UIElementSpawner>();
        spawner->_spawnPool = Engine::Ref<SimplePool>(pool);
        view->_elementSpawner = Engine::Ref<UIElementSpawner>(spawner);
    }
    void TearDown() override {
        Messages::OnMessageShowRequested.RemoveAll(Engine::Key("toasts"));
        PlayerItems::OnGlobalItemsUpdate.RemoveAll(Engine::Key("changes"));
        Engine::World::Main().Clear();
        context.reset();
        Payment::ClearCash();
        PlayerProfileLocal::UsePreferences(nullptr);
        store.reset();
        Player::ResetStatics();
        PlayerData::ResetStatics();
        Language::Reset();
        BoardFixture::TearDown();
    }

    /// A part of the window on its own child, inactive until `Show`; `setUp` fills its fields first.
    template <typename T>
    T* AddPart(const char* name) {
        Engine::Node* node = windowNode->AddChild(name);
        node->SetActive(false);
        parts.push_back(node);
        return node->AddComponent<T>();
    }
    /// A part of the window made from content, asleep until `Show`.
    Engine::Node* AddPartFromJson(std::string_view json) {
        Engine::LoadContext loading("test");
        auto made = Engine::SceneLoader::BuildTemplate(*Engine::JsonValue::Parse(json)->TryObject(), loading);
        loading.ThrowIfErrors();
        Engine::Node* node = Engine::World::Main().Instantiate(*made, windowNode);
        parts.push_back(node);
        return node;
    }
    /// Opens the window on the board and lets the views come.
    void Show() {
        window->Open(context.get());
        view->GetNode().SetActive(true);
        for (Engine::Node* part : parts) part->SetActive(true);
        Frames(3);
    }
    IBoard& Board() { return *context->Board(); }
    PlayerItems& Items() { return *PlayerItems::Current(); }
    double Coins() { return Items().ItemCount(0); }
    double Gems() { return Items().ItemCount(1); }

    std::unique_ptr<Engine::Preferences> store;
    std::shared_ptr<MergeContext> context;
    Engine::Node* windowNode = nullptr;
    UIMerge* window = nullptr;
    UIBoard* view = nullptr;
    std::vector<Engine::Node*> parts;
    std::vector<std::string> toasts;
    /// The current player's item changes as the item events report them: id and signed amount.
    std::vector<std::pair<int32_t, double>> changes;
};

}  // namespace Dravik::Testing
