/*
 * Opens sample dialogs from gallery buttons and writes the outcome to an answer line. Notice,
 * Progress and Video build a list of parts and show it, while the other buttons go through the
 * message, payment, waiting or storage calls. Callbacks that report something end in Answer, which
 * stores a localization key and redraws both lines through Refresh. Refresh also runs on global
 * item updates between OnEnable and OnDisable, so the counts follow what the player gains or
 * spends. Each callback that reports holds a Ref to this component and tests it first, because it
 * runs later than the button method.
 */
#include "windows/gallery/DialogShowcase.h"

#include "base/Describe.h"
#include "core/clock/Clocks.h"
#include "core/numbers/DoubleShortened.h"
#include "core/requests/Messages.h"
#include "core_ext/localization/Language.h"
#include "gui/requests/GUIController.h"
#include "items/PlayerItems.h"
#include "items/definitions/ItemDatabase.h"
#include "items/payment/Payment.h"

namespace Dravik {

DESCRIBE(DialogShowcase)

void DialogShowcase::Describe(Engine::Type<DialogShowcase>& type) {
    // Refresh uses both text lines without a null test, so they are declared required; waitSeconds
    // keeps its default of 8 when it is not given.
    type.Field("status", &DialogShowcase::status).Required();
    type.Field("answerLine", &DialogShowcase::answerLine).Required();
    type.Field("waitSeconds", &DialogShowcase::waitSeconds);
    type.Method("Notice", &DialogShowcase::Notice);
    type.Method("Progress", &DialogShowcase::Progress);
    type.Method("Video", &DialogShowcase::Video);
    type.Method("Ask", &DialogShowcase::Ask);
    type.Method("Craft", &DialogShowcase::Craft);
    type.Method("Buy", &DialogShowcase::Buy);
    type.Method("Wait", &DialogShowcase::Wait);
    type.Method("Barn", &DialogShowcase::Barn);
}

namespace {
// Looks the name up anew on each call and gives -1 when there is no item table or the table has no
// such name.
int32_t ItemID(std::string_view name) {
    const ItemDatabase* table = ItemDatabase::Instance();
    const ItemData* item = table ? (*table)[name] : nullptr;
    return item ? item->ID() : -1;
}

int32_t HammerID() { return ItemID("hammer"); }

// Counts as zero while there is no current player, so the status line can be drawn before a
// profile exists.
std::string HeldCountText(int32_t id) {
    PlayerItems* items = PlayerItems::Current();
    return _DoubleShortenedHelper::ToStringShortened(items ? items->ItemCount(id) : 0);
}

// Both the seconds and the wait object live in the coroutine's own frame, so they survive the
// suspension after the caller has returned. A reference parameter could dangle here.
Engine::Task<void> Sleep(float seconds) {
    Engine::Seconds wait(seconds);
    co_await wait;
}
}  // namespace

void DialogShowcase::OnEnable() {
    PlayerItems::OnGlobalItemsUpdate.Add(this, &DialogShowcase::Refresh);
    // The event reports only later changes, so the lines are drawn once by hand; Refresh's default
    // arguments exist for calls like this.
    Refresh();
}

// Changes missed while disabled are not lost, since the next OnEnable reads the counts again.
void DialogShowcase::OnDisable() { PlayerItems::OnGlobalItemsUpdate.Remove(this, &DialogShowcase::Refresh); }

// The event's arguments are ignored and both counts are read afresh. The answer is kept as a key,
// not as text, so it is looked up in the language at every redraw.
void DialogShowcase::Refresh(int32_t, double, Engine::Node*) {
    status->SetText(Language::Get("dlg_status", {HeldCountText(Item::GemID()), HeldCountText(HammerID())}));
    answerLine->SetText(Language::Get(answer));
}

// Storing the key before redrawing lets later item updates repeat the last answer instead of
// erasing it.
void DialogShowcase::Answer(const std::string& key) {
    answer = key;
    Refresh();
}

void DialogShowcase::Notice() {
    auto list = std::make_shared<DialogList>();
    list->push_back(GUIController::AddBackgroundAlt());
    list->push_back(GUIController::AddTitle(Language::Get("dlg_notice_heading")));
    list->push_back(GUIController::AddTextLabel(Language::Get("dlg_notice_text")));
    list->push_back(GUIController::AddSound("music_town"));
    // The press comes long after this method has returned, so the callback captures a Ref; if the
    // component is gone by then, the press reports nothing.
    Engine::Ref<DialogShowcase> self(this);
    list->push_back(GUIController::AddButtonConfirm(
        [self] {
            if (self) self->Answer("dlg_answer_read");
        },
        false));
    GUIController::ShowDialog(Language::Get("dlg_notice_title"), list);
}

void DialogShowcase::Progress() {
    auto list = std::make_shared<DialogList>();
    list->push_back(GUIController::AddTextLabel(Language::Get("dlg_progress_text")));
    list->push_back(GUIController::AddStorageProgressbar(50, 60, Engine::SpriteHandle("items/icon_storage")));
    Engine::Ref<DialogShowcase> self(this);
    // The first argument is a moment on the Clocks scale, 90 past the present, so it is worked out
    // at each press. The 50 and 60 of the storage bar are fixed samples, not the player's stock.
    list->push_back(GUIController::AddTimerProgressbar(
        Clocks::time() + 90, 120, {},
        [self] {
            if (self) self->Answer("dlg_answer_hurried");
        },
        Engine::SpriteHandle("items/bread")));
    list->push_back(GUIController::AddButtonBlue(Language::Get("dlg_close"), {}, false));
    GUIController::ShowDialog(Language::Get("dlg_progress_title"), list);
}

// Neither button is given a callback, so the answer line keeps what the previous dialog left
// there.
void DialogShowcase::Video() {
    auto list = std::make_shared<DialogList>();
    list->push_back(GUIController::AddTextLabel(Language::Get("dlg_video_text")));
    list->push_back(GUIController::AddVideoButton("gallery", Item(Item::GemID(), 2), {}));
    list->push_back(GUIController::AddButtonRed(Language::Get("dlg_no_thanks"), {}, false));
    GUIController::ShowDialog(Language::Get("dlg_video_title"), list);
}

void DialogShowcase::Ask() {
    Engine::Ref<DialogShowcase> self(this);
    Messages::ShowDialog(
        Language::Get("dlg_ask_title"),
        [self](int32_t index) {
            // The index follows the order of the labels below: 0 is yes, 1 is no, and anything
            // else is recorded as closed. Adding or reordering labels means changing this chain
            // too.
            if (self) self->Answer(index == 0 ? "dlg_answer_yes" : index == 1 ? "dlg_answer_no" : "dlg_answer_closed");
        },
        Language::Get("dlg_ask_text"), {Language::Get("dlg_yes"), Language::Get("dlg_no")});
}

// Payment reports through one of two callbacks, the first for a payment that went through and the
// second for a refusal; this method itself changes no counts.
void DialogShowcase::Craft() {
    Engine::Ref<DialogShowcase> self(this);
    Payment::Pay(
        Item(HammerID(), 3),
        [self] {
            if (self) self->Answer("dlg_answer_crafted");
        },
        [self] {
            if (self) self->Answer("dlg_answer_declined");
        },
        &GetNode(), PaymentTag("gallery"));
}

// Skips the attempt to pay that Craft makes and goes straight to the shortage purchase. The list
// names the full three hammers, not the difference from what is held.
void DialogShowcase::Buy() {
    Engine::Ref<DialogShowcase> self(this);
    Payment::PurchaseShortage(
        {Item(HammerID(), 3)},
        [self] {
            if (self) self->Answer("dlg_answer_bought");
        },
        [self] {
            if (self) self->Answer("dlg_answer_declined");
        },
        &GetNode(), true, PaymentTag("gallery"));
}

void DialogShowcase::Wait() {
    Engine::Ref<DialogShowcase> self(this);
    // Copied out so that the task's lambda does not need the component to be alive when it runs.
    const float seconds = waitSeconds;
    // The outcome is taken from the two callbacks, so the returned task is not awaited here.
    [[maybe_unused]] Engine::Task<void> wait = GUIController::ShowAwaitUI([seconds] { return Sleep(seconds); },
                                                                          [self] {
                                                                              if (self)
                                                                                  self->Answer("dlg_answer_waited");
                                                                          },
                                                                          [self] {
                                                                              if (self)
                                                                                  self->Answer("dlg_answer_cancelled");
                                                                          });
}

void DialogShowcase::Barn() {
    PlayerItems* items = PlayerItems::Current();
    Storage* barn = items ? items->GetStorage("barn") : nullptr;
    // Without a player, or without a storage named "barn", the button does nothing.
    if (!barn) return;
    Engine::Ref<DialogShowcase> self(this);
    GUIController::StorageUpgradeRequested(*barn, {Item(ItemID("wood"), 1)}, &GetNode(),
                                           [self](Storage& storage, Engine::Node* source) {
                                               // The player is read again rather than captured,
                                               // because the current one may have changed while the
                                               // request was open.
                                               PlayerItems* held = PlayerItems::Current();
                                               if (!held) return;
                                               // The answer changes only if TryUpgrade runs its
                                               // callback; an upgrade that does not report back
                                               // leaves the line as it was.
                                               held->TryUpgrade(storage, source, [self] {
                                                   if (self) self->Answer("dlg_answer_upgraded");
                                               });
                                           });
}

}  // namespace Dravik
