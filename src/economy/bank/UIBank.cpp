/*
 * Fills a bank window with the bonus bundles of one page and hands a chosen bundle to the store.
 * Payment requests, game calls, tabs and buttons all end in showPage, which opens the window if
 * needed, marks the tabs, records the page name in the static curPage and starts LoadItems. That
 * routine fills the list row by row over several frames, looking the page up again through curPage
 * and reading adsSticker as it goes. Starting another page or closing the window stops the load in
 * progress.
 */
#include "economy/bank/UIBank.h"

#include <algorithm>
#include <utility>

#include "base/Describe.h"
#include "base/Log.h"
#include "billing/bonuses/BonusBundle.h"
#include "billing/bonuses/BonusManagerController.h"
#include "billing/bundles/BundleShop.h"
#include "core_ext/localization/Language.h"
#include "economy/bank/BankItem.h"
#include "economy/bank/IOffersPanel.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "gui/lists/GUIItemAnimDelay.h"
#include "gui/lists/GUIList.h"
#include "gui/requests/GUIController.h"
#include "gui/widgets/TabItem.h"
#include "items/payment/Payment.h"

namespace Dravik {

DESCRIBE(BankPage)
DESCRIBE_NESTED(BankPage::Link, BankPageLink)
DESCRIBE(UIBank)
DESCRIBE_NESTED(UIBank::BundleBadge, UIBankBundleBadge)

void BankPage::Describe(Engine::Type<BankPage>& type) {
    type.Field("pageName", &BankPage::pageName).Required();
    type.Field("titleLocaleKey", &BankPage::titleLocaleKey);
    type.Field("button", &BankPage::button);
    // showPage matches pages by this number, so a page left at the default 0 would answer requests
    // for item 0.
    type.Field("itemId", &BankPage::itemId).Required();
    type.Field("icon", &BankPage::icon);
    type.Field("prefabs", &BankPage::prefabs);
    type.Field("extraElements", &BankPage::extraElements);
}

void BankPage::Link::Describe(Engine::Type<Link>& type) {
    type.Field("Tag", &Link::Tag).Required();
    type.Field("Prefab", &Link::Prefab).Required();
}

void UIBank::BundleBadge::Describe(Engine::Type<BundleBadge>& type) {
    type.Field("badge", &BundleBadge::badge);
    type.Field("key", &BundleBadge::key);
}

void UIBank::Describe(Engine::Type<UIBank>& type) {
    type.Field("closeButton", &UIBank::closeButton);
    // LoadItems and showPage dereference the list without a null check, unlike the optional title,
    // scroll and close button.
    type.Field("items", &UIBank::items).Required();
    type.Field("titleText", &UIBank::titleText);
    type.Field("scrollRect", &UIBank::scrollRect);
    type.Field("pages", &UIBank::pages);
    type.Field("badges", &UIBank::badges);
    type.Field("adsSticker", &UIBank::adsSticker);
    type.Method("OpenPage", &UIBank::OpenPage);
}

Engine::Node* BankPage::GetPrefab(const std::string& tag) const {
    for (auto link = prefabs.rbegin(); link != prefabs.rend(); ++link)
        if (link->Tag == tag) return link->Prefab.Get();
    return nullptr;
}

std::string UIBank::BundleBadge::Name() const {
    const Engine::Node* node = badge.Get();
    return node ? node->Name() : std::string("Empty");
}

void UIBank::Initialize() {
    WindowBase::Initialize();
    std::vector<IOffersPanel*> panels;
    GetNode().GetComponentsInChildren(panels, true);
    // The panel is kept as a component reference and cast back to IOffersPanel at each use. The
    // first panel found is taken; without one the reference stays empty and the offer steps are
    // skipped.
    offersPanel = panels.empty() ? Engine::Ref<Engine::Component>()
                                 : Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(panels.front()));
    // Both subscriptions last until OnDestroy, so a closed window can still be opened by them.
    // Requested turns the sticker off, while Called keeps its present setting.
    Payment::OnBankWindowRequested.Add(this, &UIBank::Requested);
    GUIController::CallBank.Add(this, &UIBank::Called);
}

void UIBank::OnStart() {
    WindowBase::OnStart();
    if (Engine::Button* button = closeButton.Get()) button->onClick.Listeners().Add(this, [this] { Close(); });
}

void UIBank::OnDestroy() {
    Payment::OnBankWindowRequested.Remove(this, &UIBank::Requested);
    GUIController::CallBank.Remove(this, &UIBank::Called);
    if (Engine::Button* button = closeButton.Get()) button->onClick.Listeners().RemoveAll(this);
    WindowBase::OnDestroy();
}

void UIBank::OnClose() {
    WindowBase::OnClose();
    // The sticker setting ends with the showing: after a close, OpenPage and Called pass false
    // until Open asks for the sticker again.
    adsSticker = false;
    // The load must stop before the offers close, or its next step could create them again in a
    // closed window.
    StopRoutine(loading);
    if (auto* panel = dynamic_cast<IOffersPanel*>(offersPanel.Get())) panel->CloseOffers();
}

void UIBank::Open(int32_t itemId, bool sticker) { showPage(itemId, sticker); }

const BankPage* UIBank::CurrentPage() const {
    for (const BankPage& page : pages)
        if (page.pageName == curPage) return &page;
    return nullptr;
}

void UIBank::showPage(int32_t itemId, bool sticker) {
    // An item without a page returns before anything changes, so a bank that is already open stays
    // on its current page.
    const auto selected =
        std::find_if(pages.begin(), pages.end(), [itemId](const BankPage& page) { return page.itemId == itemId; });
    if (selected == pages.end()) return;
    // The base call is qualified because UIBank::Open, which takes an item and a sticker flag,
    // hides the inherited one.
    if (!IsOpened()) WindowBase::Open(false);
    // A veto (a lesson holding another window) keeps the bank shut; its rows would load for nobody.
    if (!IsOpened()) return;
    adsSticker = sticker;

    for (auto page = pages.rbegin(); page != pages.rend(); ++page) {
        const bool isSelected = page->itemId == itemId;
        if (TabItem* tab = page->button.Get()) {
            // The tab keeps this callback, so it holds a reference that is checked before use. The
            // sticker is read at the tap, not when the tab was set up.
            Engine::Ref<UIBank> self(this);
            tab->Init(page->icon, page->pageName, isSelected, page->itemId, [self](int number) {
                if (self) self->showPage(number, self->adsSticker);
            });
        }
        for (const Engine::Ref<Engine::Node>& extra : page->extraElements)
            if (Engine::Node* node = extra.Get()) node->SetActive(isSelected);
    }

    // Must be set before the routine starts, since LoadItems finds its page through this name.
    curPage = selected->pageName;
    std::vector<BonusBundle*> bundles;
    for (const auto& [tag, bundle] : BonusManagerController::GetBundleBonusList())
        if (bundle && !bundle->Page().empty() && bundle->Page() == selected->pageName) bundles.push_back(bundle);
    // Two loads would clear and fill the same list in turn, so the old one ends first.
    StopRoutine(loading);
    loading = StartRoutine(LoadItems(std::move(bundles)));

    if (Engine::Text* title = titleText.Get())
        title->SetText(selected->titleLocaleKey.empty() ? std::string() : Language::Get(selected->titleLocaleKey));
    Engine::ScrollRect* scroll = scrollRect.Get();
    Engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    auto* list = items->GetNode().GetComponent<Engine::RectTransform>();
    // Only the horizontal position is aligned with the list; the vertical scroll position is kept.
    if (content && list) content->SetAnchoredPosition({list->AnchoredPosition().x, content->AnchoredPosition().y});
}

// The bundle list is taken by value so that the coroutine owns it across its waits; a reference to
// the caller's vector would dangle after showPage returns.
Engine::Routine UIBank::LoadItems(std::vector<BonusBundle*> bundles) {
    items->Clear();
    // Every row is requested up front and filled after the next frame, one at a time.
    for (size_t i = 0; i < bundles.size(); ++i) items->GetItem(static_cast<int>(i), true);
    co_await Engine::NextFrame();
    if (auto* panel = dynamic_cast<IOffersPanel*>(offersPanel.Get())) panel->CreateOffers();
    const BankPage* page = CurrentPage();
    for (size_t i = 0; i < bundles.size(); ++i) {
        auto* row = dynamic_cast<BankItem*>((*items)[static_cast<int>(i)]);
        BonusBundle* bundle = bundles[i];
        if (row && page) {
            Engine::Node* picture = page->GetPrefab(bundle->ID());
            if (!picture)
                Engine::Log::Error("The bank page \"{}\" has no row picture for the bundle \"{}\"", page->pageName,
                                   bundle->ID());
            row->Init(bundle, page->icon, picture, GetBadgeForBundle(bundle->ID()), adsSticker);
        }
        const int index = static_cast<int>(i);
        // GetDelayForIndex is treated as a time counted from the first row, so the wait is the
        // difference between neighbours. If rows 1 and 2 had delays of 0.1 and 0.25, the wait
        // after row 2 would be 0.15 seconds. A difference of zero or less still gives up one
        // frame.
        const float wait =
            GUIItemAnimDelay::GetDelayForIndex(index) - (index > 0 ? GUIItemAnimDelay::GetDelayForIndex(index - 1) : 0);
        if (wait > 0)
            co_await Engine::Seconds(wait);
        else
            co_await Engine::NextFrame();
    }
}

Engine::Node* UIBank::GetBadgeForBundle(const std::string& tag) {
    // The index is built from the badges at the first lookup and then reused, so later changes to
    // the badges would not show up in it.
    if (badgeIndex.empty())
        for (const BundleBadge& entry : badges)
            for (const std::string& key : entry.key) badgeIndex[key] = entry.badge;
    const auto found = badgeIndex.find(tag);
    return found == badgeIndex.end() ? nullptr : found->second.Get();
}

void UIBank::Buy(BonusBundle* bundle) {
    if (!bundle) {
        Engine::Log::Error("Bundle do not exists");
        return;
    }
    if (auto* bank = GetElement<UIBank>()) bank->Close();
    BundleShop::Buy(*bundle);
}

}  // namespace Dravik
