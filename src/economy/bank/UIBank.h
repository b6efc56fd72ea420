#pragma once
// The bank: bundles for real money on pages, one page per currency.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Ref.h"
#include "base/Routine.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "gui/windows/WindowBase.h"

namespace Engine {
class Button;
class Node;
class ScrollRect;
class Text;
}  // namespace Engine

namespace Dravik {

class BonusBundle;
class GUIList;
class IOffersPanel;
class TabItem;

/// One page of the bank: the bundles whose `page` is its name, its tab, the currency it stands for and the row
/// picture of each bundle tag.
struct BankPage {
    DESCRIBED_STRUCT(BankPage)

public:
    /// The row picture for one bundle tag.
    struct Link {
        DESCRIBED_STRUCT(Link)

    public:
        std::string Tag;
        Engine::Ref<Engine::Node> Prefab;
    };

    /// The template of the last link for the tag; null when none names it.
    Engine::Node* GetPrefab(const std::string& tag) const;

    std::string pageName;
    std::string titleLocaleKey;
    Engine::Ref<TabItem> button;
    int32_t itemId = 0;
    Engine::SpriteHandle icon;
    std::vector<Link> prefabs;
    /// Shown only while the page is selected.
    std::vector<Engine::Ref<Engine::Node>> extraElements;
};

/// Sells bonus bundles for real money. It opens on the page of the currency a payment lacked, on a request of game
/// code, or from its tabs; every row shows its price, and a tap closes the bank and asks the store for the bundle,
/// which grants it only once the sale completes. A request for an item no page stands for opens nothing; a bundle
/// without a row picture on its page is logged and shown without one.
class UIBank : public WindowBase {
    DESCRIBED(UIBank, WindowBase)

public:
    /// A badge template and the bundle tags that wear it.
    struct BundleBadge {
        DESCRIBED_STRUCT(BundleBadge)

    public:
        /// The badge object's name, "Empty" without one.
        std::string Name() const;

        Engine::Ref<Engine::Node> badge;
        std::vector<std::string> key;
    };

    /// Shows the page of the item with or without the ads sticker; nothing when no page stands for the item.
    void Open(int32_t itemId, bool sticker);
    /// What buttons call: the page of the item, keeping the sticker setting.
    void OpenPage(int32_t itemId) { showPage(itemId, adsSticker); }
    /// Closes the bank and asks the store for the bundle; null is logged and changes nothing.
    static void Buy(BonusBundle* bundle);
    /// The badge template for a bundle tag; a later badge wins for a tag listed twice.
    Engine::Node* GetBadgeForBundle(const std::string& tag);

    const BankPage* CurrentPage() const;
    /// The name of the page shown last by any bank window.
    static const std::string& CurPageName() { return curPage; }
    bool AdsSticker() const { return adsSticker; }
    const std::vector<BankPage>& Pages() const { return pages; }
    /// Forgets the page shown last (tests, restarts).
    static void ResetStatics() { curPage.clear(); }

    void Initialize() override;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnClose() override;

private:
    void showPage(int32_t itemId, bool sticker);
    void Requested(int32_t itemId) { showPage(itemId, false); }
    void Called(int32_t itemId) { showPage(itemId, adsSticker); }
    Engine::Routine LoadItems(std::vector<BonusBundle*> bundles);

    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<GUIList> items;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    std::vector<BankPage> pages;
    std::unordered_map<std::string, Engine::Ref<Engine::Node>> badgeIndex;
    std::vector<BundleBadge> badges;
    Engine::Ref<Engine::Component> offersPanel;
    bool adsSticker = false;
    Engine::RoutineHandle loading;

    static inline std::string curPage;
};

}  // namespace Dravik
