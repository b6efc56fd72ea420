/*
 * Offers a reward video: `Init` draws the reward, wires the watch button and decides whether the
 * panel shows. The result arrives later in a callback, which works from the record alone and so
 * does not depend on this view.
 */
#include "windows/dialog/parts/UIDialogVideo.h"

#include "base/Describe.h"
#include "core/numbers/DoubleShortened.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "items/PlayerItems.h"
#include "services/ads/AdsDravik.h"

namespace Dravik {

DESCRIBE(UIDialogVideo)

void UIDialogVideo::Describe(Engine::Type<UIDialogVideo>& type) {
    type.Field("Icon", &UIDialogVideo::Icon);
    type.Field("CountText", &UIDialogVideo::CountText);
    type.Field("WatchButton", &UIDialogVideo::WatchButton).Required();
    type.Field("Panel", &UIDialogVideo::Panel);
}

void UIDialogVideo::Init(UIDialog&, const Record& data, DialogParts::Callback&) {
    const auto record = As<DialogParts::VideoButton>(data);
    // The record's own icon comes first; the item's icon is used only when the record has none and
    // there is an item.
    if (Engine::Ui::Image* icon = Icon.Get())
        icon->SetSprite(!record->Icon.Empty() || !record->RecievedItem ? record->Icon : record->RecievedItem->Icon());
    if (Engine::Text* count = CountText.Get()) {
        // A text that is set wins even if it is empty. Otherwise the count is "x" and the
        // shortened amount, with 0 when there is no item.
        if (record->Text) {
            count->SetText(*record->Text);
        } else {
            const double amount = record->RecievedItem ? record->RecievedItem->Count() : 0;
            count->SetText("x" + _DoubleShortenedHelper::ToStringShortened(amount));
        }
    }
    WatchButton->onClick.RemoveAllListeners();
    const std::string actionID = record->ActionID;
    // The shared record is captured so that its item and action are still there when the video
    // ends, even if the dialog has let go of it.
    WatchButton->onClick.Listeners().Add(this, [record, actionID] {
        AdsDravik::ShowRewardVideo(
            [record](bool ok) {
                if (!ok) {
                    Messages::Show(Language::Get("ads_skipped"), 2.5f);
                    return;
                }
                if (record->RecievedItem)
                    if (PlayerItems* items = PlayerItems::Current())
                        items->AddItem(&*record->RecievedItem, nullptr, ProcessMethod::NoCheck, DisplayType::Normal);
                // Reached only after a watched video, with or without an item to grant.
                if (record->OnWatched) record->OnWatched();
            },
            actionID);
    });
    if (Engine::Node* panel = Panel.Get()) {
        // Readiness is asked for only when the reward is not coins, and under the same placement
        // that the press will use.
        const bool coins = record->RecievedItem && record->RecievedItem->id() == Item::CoinID();
        panel->SetActive(!coins && AdsDravik::RewardVideoReady(actionID));
    }
}

}  // namespace Dravik
