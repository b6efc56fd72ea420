/*
 * Searches prefab and scene trees for the objects that code finds by class or by child name, and
 * reports those that are absent, doubled or misplaced. CheckPlayer stands alone and compares the
 * player prefab with the classes that Player::Serializers lists. The other two checks share the
 * table of Lookups: CheckPersistent stores the holders found for each row in persistent, and
 * CheckScene adds a scene's holders to a copy of them. CheckPersistent must therefore run before
 * CheckScene, or an object that exists both in a persistent prefab and in the scene goes
 * unnoticed.
 */
#include "app/check/WiringCheck.h"

#include <fmt/format.h>

#include <map>

#include "base/Describe.h"
#include "board/ui/UIMerge.h"
#include "board/ui/panels/MergeItemHintWindow.h"
#include "board/ui/panels/UIInventory.h"
#include "core/scene/SceneData.h"
#include "dialogue/comics/UIComics.h"
#include "dialogue/conversations/ui/UIConversation.h"
#include "economy/bank/UIBank.h"
#include "economy/offers/OfferManager.h"
#include "economy/vip/VirtualGood.h"
#include "effects/flights/DropAnimator.h"
#include "effects/flights/ItemDropInterface.h"
#include "effects/sound/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "entities/CharacterPrefabs.h"
#include "gui/GUIManager.h"
#include "gui/backgrounds/GUIVignette.h"
#include "gui/backgrounds/WindowBackgroundBase.h"
#include "gui/fonts/FontSizeSettings.h"
#include "items/pricing/GamePricing.h"
#include "items/renewable/RenewableItemManager.h"
#include "player/Player.h"
#include "player/PlayerStoredBase.h"
#include "player/SaveVault.h"
#include "player/scenes/PlayerSceneManager.h"
#include "rooms/ui/UIInteriorController.h"
#include "rooms/ui/UIRoomStage.h"
#include "rooms/view/RoomBackgroundController.h"
#include "services/ads/AdsDravik.h"
#include "services/ads/BannersDravik.h"
#include "services/ads/InterstitialsDravik.h"
#include "services/ads/networks/AdNetworkManager.h"
#include "services/offerwall/TapjoyDravik.h"
#include "services/sharing/NativeShare.h"
#include "statistics/Statistics.h"
#include "town/GameCamera.h"
#include "town/highlights/SelectionHighlight.h"
#include "town/map/Map.h"
#include "town/objects/EntityGUIManager.h"
#include "visuals/materials/Materials.h"
#include "windows/hints/UIItemHint.h"
#include "windows/hud/UIMainInterface.h"
#include "windows/levelup/UILevelUpInterface.h"
#include "windows/settings/UILanguageSelect.h"
#include "windows/settings/UISettingsInterface.h"
#include "windows/soaring/SoaringText.h"
#include "windows/tutorial/BlackWindowWithTextHandler.h"

namespace Dravik {

namespace {

// Decides which check demands the object: CheckPersistent for Persistent, CheckScene for GameScene
// when it is given the game's scene, and neither for Anywhere. The test for two holders does not
// look at this value and covers each row.
enum class Where {
    Persistent,  // made before the first scene and kept for the whole run
    GameScene,   // in the scene the game plays in, the town
    Anywhere     // nowhere needed, but never two at once
};

// One row of the table: the class is what the trees are searched for, and the call is only text
// for the messages. The view and the reference own nothing, so both must refer to data that lasts
// as long as the static table, as string literals do.
struct Lookup {
    std::string_view call;
    const Engine::TypeInfo& type;
    Where where;
};

// Every static lookup of one object that content must provide. A lookup answers an object of its class or of a
// class derived from it, so two such objects in the persistent prefabs and one scene answer it ambiguously.
const std::vector<Lookup>& Lookups() {
    // Built once, on the first call, and constant afterwards. The position of a row is also its
    // index in persistent, so both checks must walk this same table in this order. A new row needs
    // no other change to be covered by both. A row may name a base class, since objects of derived
    // classes match it too.
    static const std::vector<Lookup> table = {
        {"Statistics::Instance()", Statistics::StaticType(), Where::Persistent},
        {"GamePricing::Instance()", GamePricing::StaticType(), Where::Persistent},
        {"RenewableItemManager::Instance()", RenewableItemManager::StaticType(), Where::Persistent},
        {"OfferManager::Instance()", OfferManager::StaticType(), Where::Persistent},
        {"AdsDravik::Instance()", AdsDravik::StaticType(), Where::Persistent},
        {"InterstitialsDravik::Instance()", InterstitialsDravik::StaticType(), Where::Persistent},
        {"BannersDravik::Instance()", BannersDravik::StaticType(), Where::Persistent},
        {"NativeShareData::Instance()", NativeShareData::StaticType(), Where::Persistent},
        {"TapjoyDravik::Instance()", TapjoyDravik::StaticType(), Where::Persistent},
        {"Player::Current()", Player::StaticType(), Where::Persistent},
        {"SaveVault::Instance()", SaveVault::StaticType(), Where::Persistent},
        {"GUIManager::Instance()", GUIManager::StaticType(), Where::GameScene},
        {"WindowBackgroundBase::Instance()", WindowBackgroundBase::StaticType(), Where::GameScene},
        {"GUIVignette::Main()", GUIVignette::StaticType(), Where::GameScene},
        {"UIMainInterface::MainInterface()", UIMainInterface::StaticType(), Where::GameScene},
        {"DropAnimator::Instance()", DropAnimator::StaticType(), Where::GameScene},
        {"SoaringText::Instance()", SoaringText::StaticType(), Where::GameScene},
        {"UILevelUpInterface::Instance()", UILevelUpInterface::StaticType(), Where::GameScene},
        {"CharacterPrefabs::Instance()", CharacterPrefabs::StaticType(), Where::GameScene},
        {"SoundManager::Instance()", SoundManager::StaticType(), Where::GameScene},
        {"Materials::Instance()", Materials::StaticType(), Where::GameScene},
        {"GameCamera::Instance()", GameCamera::StaticType(), Where::GameScene},
        {"Map::Instance()", Map::StaticType(), Where::GameScene},
        {"EntityGUIManager::Instance()", EntityGUIManager::StaticType(), Where::GameScene},
        {"SelectionHighlight::Instance()", SelectionHighlight::StaticType(), Where::GameScene},
        {"SceneData::InstanceMain()", SceneData::StaticType(), Where::GameScene},
        // The windows that code opens by their class.
        {"GUIManager::GetWindow<UIMerge>()", UIMerge::StaticType(), Where::GameScene},
        {"GUIManager::GetWindow<UIInventory>()", UIInventory::StaticType(), Where::GameScene},
        {"GUIManager::GetWindow<MergeItemHintWindow>()", MergeItemHintWindow::StaticType(), Where::GameScene},
        {"GUIManager::GetWindow<UIItemHint>()", UIItemHint::StaticType(), Where::GameScene},
        {"GUIManager::GetWindow<UIConversation>()", UIConversation::StaticType(), Where::GameScene},
        {"GUIManager::GetWindow<UIComics>()", UIComics::StaticType(), Where::GameScene},
        {"GUIManager::GetWindow<UISettingsInterface>()", UISettingsInterface::StaticType(), Where::GameScene},
        {"GUIManager::GetWindow<UILanguageSelect>()", UILanguageSelect::StaticType(), Where::GameScene},
        {"GUIManager::GetWindow<BlackWindowWithTextHandler>()", BlackWindowWithTextHandler::StaticType(),
         Where::GameScene},
        {"GUIManager::GetWindow<UIBank>()", UIBank::StaticType(), Where::GameScene},
        {"GUIManager::GetWindow<UIRoomTargets>()", UIRoomTargets::StaticType(), Where::GameScene},
        {"GUIManager::GetWindow<UIInteriorController>()", UIInteriorController::StaticType(), Where::GameScene},
        {"RoomBackgroundController::Instance()", RoomBackgroundController::StaticType(), Where::GameScene},
        {"BankBundles::instance()", BankBundles::StaticType(), Where::GameScene},
        {"ItemDropInterface::Instance()", ItemDropInterface::StaticType(), Where::Anywhere},
        {"PlayerSceneManager::Instance()", PlayerSceneManager::StaticType(), Where::Anywhere},
        {"FontSizeSettings::Instance()", FontSizeSettings::StaticType(), Where::Anywhere},
        {"AdNetworkManager::Instance()", AdNetworkManager::StaticType(), Where::Anywhere},
    };
    return table;
}

// Appends "file: path" of every object of the tree, inactive ones too, that holds a component of `type`.
void CollectHolders(const Engine::Node& node, const Engine::TypeInfo& type, std::string_view file,
                    std::vector<std::string>& out) {
    for (const auto& component : node.Components()) {
        // IsA accepts derived classes as well, as the lookups do. CheckPlayer instead compares for
        // the exact class.
        if (component && component->GetType().IsA(type)) {
            out.push_back(fmt::format("{}: {}", file, node.Path()));
            // One entry per object is enough. Two matching components on the same node count as
            // one holder, so they are not reported as ambiguous.
            break;
        }
    }
    // Goes on into the children even when this node matched, so a holder nested below another is
    // found as well.
    for (const auto& child : node.Children()) CollectHolders(*child, type, file, out);
}

// "A and B both answer X", "A, B and C all answer X".
std::string Ambiguous(const std::vector<std::string>& holders, std::string_view call) {
    std::string text;
    // The last name is joined with "and", the earlier ones with commas: three holders give "A, B
    // and C", two give "A and B". Callers pass at least two, which the wording "both" or "all"
    // relies on.
    for (size_t i = 0; i < holders.size(); ++i)
        text += (i == 0 ? "" : i + 1 == holders.size() ? " and " : ", ") + holders[i];
    return fmt::format("{} {} answer {}", text, holders.size() == 2 ? "both" : "all", call);
}

}  // namespace

// Keeps a reference to the asset store, which must outlive this object. The list persistent starts
// empty, and CheckScene allows for that.
WiringCheck::WiringCheck(Engine::Assets& assets, Report report) : assets(assets), report(std::move(report)) {}

// Takes each concrete class that the player stores and checks three things: that its section and
// child names are its own, that the prefab holds it, and that the holder is where the player
// looks. An exception from loading the prefab is not caught here and reaches the caller.
void WiringCheck::CheckPlayer(std::string_view prefab) {
    const std::string file = fmt::format("prefabs/{}.json", prefab);
    const Engine::Node& player = assets.Prefab(prefab);
    std::map<std::string, const Engine::TypeInfo*> sections, folders;
    for (const Engine::TypeInfo* type : Player::Serializers()) {
        // An abstract class can have no component of its own, so demanding one in the prefab would
        // be an error that no content could cure.
        if (!type || type->IsAbstract()) continue;
        const std::string section = PlayerStoredBase::NameShortOf(*type);
        const std::string folder = PlayerStoredBase::NameFullOf(*type);
        // When the name is taken, emplace leaves the first class in place and returns it. A third
        // class with the same section is thus reported against the first, not the second.
        if (auto [known, added] = sections.emplace(section, type); !added)
            report(fmt::format("{}: {} and {} both save the section \"{}\"", file, known->second->Name(), type->Name(),
                               section));
        // Separate from the section test, since the two names come from different functions:
        // classes with different sections can still share a child name.
        if (auto [known, added] = folders.emplace(folder, type); !added)
            report(fmt::format("{}: {} and {} are both looked for in a child named \"{}\"", file, known->second->Name(),
                               type->Name(), folder));
        std::vector<const Engine::Node*> holders;
        // Searches the whole tree, starting with the player node itself, so that a component in
        // the wrong place is reported as misplaced and not as absent.
        std::vector<const Engine::Node*> stack{&player};
        while (!stack.empty()) {
            const Engine::Node* node = stack.back();
            stack.pop_back();
            for (const auto& component : node->Components())
                if (component && &component->GetType() == type) holders.push_back(node);
            for (const auto& child : node->Children()) stack.push_back(child.get());
        }
        if (holders.empty()) {
            report(
                fmt::format("{}: the player holds no {}; it looks for one in a child named \"{}\" (the save "
                            "section \"{}\")",
                            file, type->Name(), folder, section));
            // With no holder there is no place to judge, so the remaining tests are left out for
            // this class.
            continue;
        }
        if (holders.size() > 1)
            report(fmt::format("{}: {} children hold the {}; the player saves the section \"{}\" from one of them",
                               file, holders.size(), type->Name(), section));
        for (const Engine::Node* holder : holders) {
            // Only a direct child with the exact name passes. A holder deeper in the tree, or on
            // the player node itself, is reported even if its name is right. With two holders,
            // each is judged on its own, besides the message about their number.
            if (holder->Parent() == &player && holder->Name() == folder) continue;
            report(
                fmt::format("{}: {}.{}: the player looks for it in its child named \"{}\", so it would make a "
                            "second, empty one and save that in \"{}\"",
                            file, holder->Path(), type->Name(), folder, section));
        }
    }
}

void WiringCheck::CheckPersistent(std::span<const std::string_view> prefabs) {
    const auto& lookups = Lookups();
    // One empty list per row, which also drops the results of an earlier run. CheckScene relies on
    // these lists having the order of the table.
    persistent.assign(lookups.size(), {});
    std::string files;
    bool complete = true;
    for (std::string_view prefab : prefabs) {
        const std::string file = fmt::format("prefabs/{}.json", prefab);
        files += (files.empty() ? "" : ", ") + file;
        // One that does not load is reported with the prefabs; the others are still counted.
        const Engine::Node* root = nullptr;
        // Each prefab is loaded in its own try block, so a failure costs only that prefab's
        // holders.
        try {
            root = &assets.Prefab(prefab);
        } catch (const std::exception& e) {
            report(e.what());
            complete = false;
            continue;
        }
        for (size_t i = 0; i < lookups.size(); ++i) CollectHolders(*root, lookups[i].type, file, persistent[i]);
    }
    for (size_t i = 0; i < lookups.size(); ++i) {
        // Absence can be claimed only when each prefab was loaded, as the one that failed might
        // hold the object. Two holders are reported in either case, because a further prefab could
        // only add to them.
        if (complete && lookups[i].where == Where::Persistent && persistent[i].empty())
            report(fmt::format("{}: none holds the {} that {} answers for the whole run", files, lookups[i].type.Name(),
                               lookups[i].call));
        if (persistent[i].size() > 1) report(Ambiguous(persistent[i], lookups[i].call));
    }
}

void WiringCheck::CheckScene(const std::vector<const Engine::Node*>& roots, std::string_view file, bool isGameScene) {
    const auto& lookups = Lookups();
    for (size_t i = 0; i < lookups.size(); ++i) {
        // Works on a copy, so the holders of one scene do not count in the next. If
        // CheckPersistent has not run, the index is out of range and the list starts empty.
        std::vector<std::string> holders = i < persistent.size() ? persistent[i] : std::vector<std::string>{};
        const size_t kept = holders.size();
        for (const Engine::Node* root : roots) CollectHolders(*root, lookups[i].type, file, holders);
        // Two persistent ones were reported with the persistent prefabs.
        if (holders.size() > 1 && holders.size() > kept) {
            report(Ambiguous(holders, lookups[i].call));
        } else if (isGameScene && lookups[i].where == Where::GameScene && holders.empty()) {
            report(fmt::format("{}: no object holds the {} that {} answers in the game", file, lookups[i].type.Name(),
                               lookups[i].call));
        }
    }
}

}  // namespace Dravik
