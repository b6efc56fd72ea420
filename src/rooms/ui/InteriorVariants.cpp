/*
 * Shows the looks a room stage can take, with their locks and prices, and carries the chosen one
 * through payment or a video to the room. OfferVariants finds the look to start with, draws the
 * buttons and selects that look; a tap selects another and redraws. SelectVariant sets the price
 * and the confirm action, which leads to PickItem directly, through BuyItem or through CallVideo.
 * Two flags link these steps: incomplete says whether the stage's own price is still due, and
 * hasAds, written while drawing, says whether a video can be shown. Callbacks that may run later
 * check that the panel is still there.
 */
#include "rooms/ui/InteriorVariants.h"

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "core/queue/Delay.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/UILocale.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "gui/lists/GUIList.h"
#include "gui/requests/DialogElement.h"
#include "gui/requests/GUIController.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "items/payment/Payment.h"
#include "rooms/model/Room.h"
#include "rooms/view/InteriorAtlas.h"
#include "services/ads/AdsDravik.h"
#include "visuals/switchers/ModeSwitcher.h"
#include "windows/items/ItemPrefab.h"

namespace Dravik {

DESCRIBE(ItemVariantButton)
void ItemVariantButton::Describe(Engine::Type<ItemVariantButton>& type) {
    type.Field("button", &ItemVariantButton::button);
    type.Field("buttonMode", &ItemVariantButton::buttonMode);
    type.Field("priceMode", &ItemVariantButton::priceMode);
    type.Field("preview", &ItemVariantButton::preview);
    type.Field("price", &ItemVariantButton::price);
}

void ItemVariantButton::Init(std::function<void()> click, std::shared_ptr<const Engine::Sprite> image, bool chosen,
                             int lockType, const Item* shownPrice) {
    // A button not set in the content is looked for on the entry's own node and then kept.
    if (!button) button = Engine::Ref<Engine::Button>(GetNode().GetComponent<Engine::Button>());
    if (button) {
        // Entries are reused, so without this a tap would also run the click of a look shown here
        // before.
        button->onClick.RemoveAllListeners();
        button->onClick.Listeners().Add(this, [click] {
            if (click) click();
        });
    }
    if (preview && image) preview->SetSprite(std::move(image));
    // A pooled entry keeps the modes of its last look; each is applied in full, so that a frame or lock shown
    // there goes and a fresh entry's first mode is not taken for the one already shown.
    if (buttonMode) {
        buttonMode->ResetMode();
        // Mode 0 marks the chosen look, mode 1 the others; OnDisable later puts the entry into
        // mode 2.
        buttonMode->Mode(chosen ? 0 : 1);
    }
    if (priceMode) {
        priceMode->ResetMode();
        // A negative lock type means no lock and becomes mode 2; 0 is a lock opened by a price and
        // 1 one opened by a video.
        priceMode->Mode(lockType < 0 ? 2 : lockType);
    }
    if (price) {
        // Switched both ways, since a reused entry may still show the price of its last look.
        price->GetNode().SetActive(shownPrice != nullptr);
        if (shownPrice && shownPrice->Data())
            price->Init(shownPrice->Data(), _DoubleShortenedHelper::ToStringShortened(shownPrice->Count()), true,
                        false);
    }
    GUIItem::Init();
}

void ItemVariantButton::OnDisable() {
    GUIItem::OnDisable();
    Engine::Ref<ItemVariantButton> self(this);
    // The mode is changed in a delayed call, not during the disabling. By then the entry may be
    // gone or back in use for another look, so both are checked again, or the fresh mode would be
    // overwritten.
    Delay::Call([self] {
        if (self && !self->GetNode().ActiveInHierarchy() && self->buttonMode) self->buttonMode->Mode(2);
    });
}

DESCRIBE(InteriorVariants)
void InteriorVariants::Describe(Engine::Type<InteriorVariants>& type) {
    type.Field("variantButtonList", &InteriorVariants::variantButtonList);
    type.Field("price", &InteriorVariants::price);
    type.Field("useShortFormPrice", &InteriorVariants::useShortFormPrice);
    type.Field("priceSwitcher", &InteriorVariants::priceSwitcher);
    type.Field("adsPriceInGems", &InteriorVariants::adsPriceInGems);
    type.Field("confirm", &InteriorVariants::confirm);
    type.Field("back", &InteriorVariants::back);
    type.Field("title", &InteriorVariants::title);
    type.Field("pickLookTag", &InteriorVariants::pickLookTag);
    type.Field("confirmLabel", &InteriorVariants::confirmLabel);
    type.Field("placeTag", &InteriorVariants::placeTag);
    type.Field("doStageTag", &InteriorVariants::doStageTag);
    type.Field("unlockAdTag", &InteriorVariants::unlockAdTag);
    type.Field("notLoadedTitleTag", &InteriorVariants::notLoadedTitleTag);
    type.Field("notLoadedTag", &InteriorVariants::notLoadedTag);
    type.Field("setDefaultVariant", &InteriorVariants::setDefaultVariant);
}

void InteriorVariants::OnDisable() {
    // The actions hold the room and stage of the last offer and must not outlive the showing; the
    // next OfferVariants sets new ones.
    if (confirm) confirm->onClick.RemoveAllListeners();
    if (back) back->onClick.RemoveAllListeners();
}

// Free looks come first, then those behind a video, then the priced ones, each group in content
// order and without the default look. Priced a, free b, video c and free d come out as b, d, c, a.
std::vector<ItemVariant> InteriorVariants::SortVatiants(const IRoom& room, const RoomStage& stage) {
    const RoomData& data = room.Data();
    const RoomItem* item = data.GetItem(stage.name);
    const RoomItemGroup* group = data.GetGroup(stage.name);
    std::vector<ItemVariant> free, video, priced;
    if (!item) return free;
    for (const ItemVariant& variant : item->variants) {
        if (variant.name == data.defaultVariant) continue;
        // The lock comes from the content, not from the player's room, so unlocking a look does
        // not move it in the list.
        const RoomItemGroup::LockedStepVariant* lock = group ? group->ItemVariantUnlock(variant.name) : nullptr;
        if (!lock)
            free.push_back(variant);
        else if (lock->lockType == RoomItemGroup::LockType::video)
            video.push_back(variant);
        else
            priced.push_back(variant);
    }
    free.insert(free.end(), video.begin(), video.end());
    free.insert(free.end(), priced.begin(), priced.end());
    return free;
}

namespace {

const RoomItemGroup::ItemUpgrade* FirstUpgraded(const RoomItemGroup& group, int32_t level) {
    // Levels count from 1 while the array starts at 0: level 1 reads levels[0], and a level of 0
    // or past the end has no upgrade.
    if (level < 1 || static_cast<size_t>(level) > group.levels.size()) return nullptr;
    for (const RoomItemGroup::ItemUpgrade& upgrade : group.levels[static_cast<size_t>(level) - 1].itemStates)
        if (upgrade.change == RoomItemGroup::ItemState::Upgraded) return &upgrade;
    return nullptr;
}

}  // namespace

void InteriorVariants::OfferVariants(IRoom* room, const RoomStage* stage, bool paid) {
    if (!room || !stage) return;
    const RoomItemGroup* group = room->Data().GetGroup(stage->name);
    const bool complete = room->StepComplete(*stage);
    incomplete = !complete;
    std::string preview;
    bool fromLower = false;
    if (group) {
        // When a lower level already upgraded an item, its present look is the one to continue
        // with. For a stage of level 3, an upgrade of "sofa" at level 1 with the state "red" makes
        // "red" the preview, and level 2 is not looked at.
        for (int32_t level = 1; level < stage->level && !fromLower; ++level)
            if (const RoomItemGroup::ItemUpgrade* upgrade = FirstUpgraded(*group, level)) {
                preview = room->GetItemState(upgrade->item);
                fromLower = true;
            }
    }
    // Decides the rest of the method: only a stage that upgrades an item at its own level has
    // looks to choose from.
    const RoomItemGroup::ItemUpgrade* own = group ? FirstUpgraded(*group, stage->level) : nullptr;
    // The condition covers both parts before the question mark: a stage with a choice, or one
    // without a name tag, gets pickLookTag, and just the remaining ones show their own name.
    if (UILocale* label = title.Get()) label->LocaleTag(own || stage->nameTag.empty() ? pickLookTag : stage->nameTag);
    if (UILocale* label = confirmLabel.Get()) label->LocaleTag(own ? placeTag : doStageTag);
    if (!own) {
        if (variantButtonList) {
            variantButtonList->Clear();
            // Nothing to choose: the stage shows what it mends, as the one look there is, with nothing to tap.
            Engine::SpriteHandle icon;
            if (group && stage->level >= 1 && static_cast<size_t>(stage->level) <= group->levels.size())
                icon = group->levels[static_cast<size_t>(stage->level) - 1].icon;
            if (!icon.Empty())
                if (ItemVariantButton* entry = variantButtonList->GetItem<ItemVariantButton>(0, true))
                    entry->Init(nullptr, icon.Load(), false, -1, nullptr);
        }
    } else if (!complete) {
        if (!fromLower) {
            // With no look to carry over, the first in sorted order is proposed, which is a free
            // one whenever there is one.
            const std::vector<ItemVariant> sorted = SortVatiants(*room, *stage);
            if (!sorted.empty()) preview = sorted.front().name;
        }
        // A paid stage already shows (or is about to show) a look: it is not applied a second time here.
        if (setDefaultVariant && !paid) {
            room->PickVariantInStage(*stage, preview);
            // Read again because the pick may have completed the stage, and its price must then
            // not be asked.
            incomplete = !room->StepComplete(*stage);
        }
        DrawVariantButtons(room, stage, preview);
    } else {
        preview = room->GetItemState(stage->name);
        preview = room->GetItemState(own->item);
        DrawVariantButtons(room, stage, preview);
    }
    // The price of a paid stage is not asked again, also while its look is still on its way.
    if (paid) incomplete = false;
    // Comes after the drawing, which sets hasAds; SelectVariant reads it to choose between a video
    // and gems.
    SelectVariant(room, stage, preview);
    if (back) {
        // OfferVariants can run several times while the panel is open, and each run would
        // otherwise add another back press.
        back->onClick.RemoveAllListeners();
        back->onClick.Listeners().Add(this, [this] { OnBackPress.Raise(); });
    }
}

void InteriorVariants::DrawVariantButtons(IRoom* room, const RoomStage* stage, const std::string& preview) {
    if (!room || !stage) return;
    // The entries are filled again from position 0, so the old ones have to go first.
    if (variantButtonList) variantButtonList->Clear();
    const RoomItemGroup* group = room->Data().GetGroup(stage->name);
    int position = 0;
    for (const ItemVariant& variant : SortVatiants(*room, *stage)) {
        const RoomItemGroup::LockedStepVariant* lock =
            group ? room->CheckItemVariantUnlock(*group, variant.name) : nullptr;
        int lockType = -1;
        // Lives for one pass of the loop; Init gets a pointer to it and must be done with it when
        // it returns.
        std::optional<Item> shown;
        if (lock && lock->lockType == RoomItemGroup::LockType::video) {
            const Item gems(Item::GemID(), adsPriceInGems);
            // With no views left, the look costs adsPriceInGems and shows lock 0. With 2 left and
            // a video ready it shows lock 1 and no price; with 2 left and none ready it falls back
            // to lock 0 and gems.
            if (AdsDravik::GetLeftCount(unlockAdTag) <= 0) {
                hasAds = false;
                lockType = 0;
                shown = gems;
            } else {
                hasAds = AdsDravik::RewardVideoReady(unlockAdTag);
                lockType = hasAds ? 1 : 0;
                if (!hasAds) shown = gems;
            }
        } else if (lock) {
            lockType = 0;
            shown = lock->price;
        }
        ItemVariantButton* entry =
            variantButtonList ? variantButtonList->GetItem<ItemVariantButton>(position++, true) : nullptr;
        if (!entry) continue;
        RoomSpriteAtlas* atlas = InteriorAtlas::Current();
        // Copied for the click handler, because variant refers to a temporary list that is gone
        // after the loop.
        const std::string name = variant.name;
        Engine::Ref<InteriorVariants> self(this);
        entry->Init(
            [self, room, stage, name] {
                if (!self) return;
                self->SelectVariant(room, stage, name);
                // Redrawn with the tapped name as preview, so that the chosen mark moves to it.
                self->DrawVariantButtons(room, stage, name);
            },
            atlas && !variant.icon.empty() ? atlas->GetSprite(variant.icon) : nullptr, variant.name == preview,
            lockType, shown ? &*shown : nullptr);
    }
}

// Joins the stage's price, when still due, with the look's own. A stage of 100 coins and a look
// locked at 5 gems give two entries when unpaid and just the gems when paid. A video lock adds
// nothing here, and entries of the same item are not merged.
std::vector<Item> InteriorVariants::PreviewPrice(const IRoom& room, const RoomStage& stage, const std::string& variant,
                                                 bool unpaid) {
    std::vector<Item> total;
    if (unpaid) total = stage.price;
    const RoomItemGroup* group = room.Data().GetGroup(stage.name);
    const RoomItemGroup::LockedStepVariant* lock = group ? room.CheckItemVariantUnlock(*group, variant) : nullptr;
    if (lock && lock->lockType == RoomItemGroup::LockType::price) total.push_back(lock->price);
    return total;
}

void InteriorVariants::SelectVariant(IRoom* room, const RoomStage* stage, const std::string& variant) {
    if (!room || !stage) return;
    const RoomItemGroup* group = room->Data().GetGroup(stage->name);
    const RoomItemGroup::LockedStepVariant* lock = group ? room->CheckItemVariantUnlock(*group, variant) : nullptr;
    const bool video = lock && lock->lockType == RoomItemGroup::LockType::video;
    std::vector<Item> total = PreviewPrice(*room, *stage, variant, incomplete);
    // A video look without a video to show is sold for gems instead, on top of what else is due.
    if (video && !hasAds) total.emplace_back(Item::GemID(), adsPriceInGems);
    if (price) {
        price->Clear();
        for (const Item& item : total) PriceItemInit(item);
    }
    Engine::Ref<InteriorVariants> self(this);
    // A copy, since the confirm button is tapped long after the caller's string may have gone.
    const std::string chosen = variant;
    // An available video wins over plain payment: with nothing else due the mode is AdsOnly,
    // otherwise PriceAds, and CallVideo takes that price first. Without a video, an empty total
    // places the look directly, and a price leads to BuyItem.
    if (video && hasAds) {
        SetConfirm([self, room, total, stage, chosen] {
            if (self) self->CallVideo(room, total, stage, chosen);
        });
        SetPriceMode(total.empty() ? PriceMode::AdsOnly : PriceMode::PriceAds);
    } else if (total.empty()) {
        SetConfirm([self, room, stage, chosen] {
            if (self) self->PickItem(room, stage, chosen);
        });
        SetPriceMode(PriceMode::Hide);
    } else {
        SetConfirm([self, room, total, stage, chosen] {
            if (self) self->BuyItem(room, total, stage, chosen);
        });
        SetPriceMode(PriceMode::Price);
    }
    // This only selects; the look is placed in the stage by PickItem once confirmed.
    room->SelectVariant(stage, variant);
}

void InteriorVariants::PriceItemInit(const Item& item) {
    // The current count is the next free position, so repeated calls append one entry per item.
    ItemPrefab* entry = price ? price->GetItem<ItemPrefab>(price->Count(), true) : nullptr;
    if (!entry) return;
    if (useShortFormPrice) {
        entry->Init(&item, false, true, false);
        return;
    }
    PlayerItems* items = PlayerItems::Current();
    // The long form also shows how many the player owns, 0 when there are no player items.
    entry->Init(item.Data(), item.Count(), items ? items->ItemCount(item.id()) : 0, true, true);
}

void InteriorVariants::BuyItem(IRoom* room, std::vector<Item> total, const RoomStage* stage,
                               const std::string& variant) {
    Engine::Ref<InteriorVariants> self(this);
    // The look is placed in the callback, not after this call, so it must not be assumed to be
    // there when BuyItem returns. The callback holds its own copy of the look's name.
    Payment::Pay(
        total,
        [self, room, stage, variant] {
            if (!self || !room || !stage) return;
            if (const RoomItemGroup* group = room->Data().GetGroup(stage->name))
                room->UnlockVariant(*group, variant, RoomItemGroup::LockType::video);
            self->PickItem(room, stage, variant);
        },
        nullptr, &GetNode(), statTag);
}

void InteriorVariants::GiveBack(const std::vector<Item>& taken) {
    if (taken.empty()) return;
    if (PlayerItems* items = PlayerItems::Current())
        items->AddItems(&taken, &GetNode(), ProcessMethod::NoCheck, DisplayType::Normal);
}

void InteriorVariants::CallVideo(IRoom* room, std::vector<Item> total, const RoomStage* stage,
                                 const std::string& variant) {
    Engine::Ref<InteriorVariants> self(this);
    // The price is taken before the video starts; with AdsOnly the total is empty. Every later
    // branch that does not place the look while the panel exists hands the total back.
    Payment::Pay(
        total,
        [self, room, total, stage, variant] {
            if (!self) return;
            const std::string tag = self->unlockAdTag;
            AdsDravik::ShowRewardVideo(
                [self, room, total, stage, variant](bool watched) {
                    if (!self) return;
                    const RoomItemGroup* group = room && stage ? room->Data().GetGroup(stage->name) : nullptr;
                    if (!watched || !group) {
                        // The price was taken for a look the player does not get.
                        self->GiveBack(total);
                        return;
                    }
                    // Asked again after the video, because the lock may have changed while it ran.
                    // A lock still there is opened and the look placed; with none left, the total
                    // is returned and a dialog shown.
                    if (room->CheckItemVariantUnlock(*group, variant)) {
                        room->UnlockVariant(*group, variant, RoomItemGroup::LockType::video);
                        self->OfferVariants(room, stage);
                        self->PickItem(room, stage, variant);
                        return;
                    }
                    self->GiveBack(total);
                    auto text = std::make_shared<TextLabel>();
                    text->Text = Language::Get(self->notLoadedTag);
                    auto ok = std::make_shared<ButtonDefault>();
                    ok->Text = Language::Get("ok");
                    GUIController::ShowDialog(Language::Get(self->notLoadedTitleTag),
                                              std::make_shared<DialogList>(DialogList{text, ok}));
                },
                tag);
        },
        nullptr, &GetNode(), statTag);
}

void InteriorVariants::PickItem(IRoom* room, const RoomStage* stage, const std::string& variant) {
    if (!room || !stage) return;
    if (variantButtonList) variantButtonList->Clear();
    room->PickVariantInStage(*stage, variant);
    // Raised last, when the list is empty and the room has been given the look, so listeners can
    // read the new state.
    OnPickVariant.Raise(room, stage, variant);
}

std::vector<Engine::Node*> InteriorVariants::GetVariantTargets() const {
    std::vector<Engine::Node*> targets;
    if (!variantButtonList) return targets;
    for (GUIItem* entry : variantButtonList->Items())
        if (entry && entry->GetNode().ActiveInHierarchy()) targets.push_back(&entry->GetNode());
    return targets;
}

void InteriorVariants::SetPriceMode(PriceMode mode) {
    priceMode = mode;
    // The value of the enum is the index of the switcher's mode, so the order of PriceMode and
    // that of the modes in the content must stay in step.
    if (priceSwitcher) priceSwitcher->Mode(static_cast<int>(mode));
}

void InteriorVariants::SetConfirm(std::function<void()> action) {
    if (!confirm) return;
    // Each selection sets a new action; without the removal one tap would also confirm the looks
    // selected before. The action must not be empty, since calling an empty std::function throws.
    confirm->onClick.RemoveAllListeners();
    confirm->onClick.Listeners().Add(this, [action] { action(); });
}

}  // namespace Dravik
