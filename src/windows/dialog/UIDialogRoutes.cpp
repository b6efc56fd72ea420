// The two ways game code reaches the dialog window: the request bus's records and the message hub's buttons.
#include <stdexcept>

#include "core/queue/Delay.h"
#include "items/PlayerItems.h"
#include "windows/dialog/UIDialog.h"

namespace Dravik {

namespace {

using namespace DialogParts;

// Copies the fields the plain, blue and red buttons share. The parameter is the request's record,
// while `T` is the window's class and decides which template draws it.
template <typename T>
std::shared_ptr<T> MakeButton(const Dravik::ButtonDefault& request) {
    auto button = std::make_shared<T>();
    button->Text = request.Text;
    button->OnPressed = request.Action;
    button->CallOnClose = request.CallOnClose;
    button->Item = request.Item;
    return button;
}

// The cast also accepts derived classes, so in `ConvertOne` the first matching test wins and a
// narrower kind must be tested before the one it derives from.
template <typename T>
const T* Is(const DialogElement& element) {
    return dynamic_cast<const T*>(&element);
}

/// The window record for one request record; null for kinds the window does not draw.
std::shared_ptr<DialogParts::Data> ConvertOne(const DialogElement& element) {
    if (Is<Dravik::BackgroundAlt>(element)) return std::make_shared<DialogParts::BackgroundAlt>();
    if (Is<Dravik::BackgroundDefault>(element)) return std::make_shared<DialogParts::BackgroundDefault>();
    if (const auto* list = Is<Dravik::ItemList>(element)) {
        std::shared_ptr<DialogParts::ItemList> made;
        // Both branches end in the same base pointer, so the shared fields are filled once below.
        // The object keeps its exact class, and a buyable list therefore gets a template of its
        // own.
        if (list->IsBuyable) {
            auto buy = std::make_shared<DialogParts::ItemListBuy>();
            buy->PaymentTag = list->PaymentTag;
            made = buy;
        } else {
            made = std::make_shared<DialogParts::ItemList>();
        }
        made->Items = list->Items;
        made->Message = list->Title;
        return made;
    }
    if (const auto* entities = Is<Dravik::EntitiesList>(element)) {
        auto made = std::make_shared<DialogParts::EntitiesList>();
        made->EntitiesIDs = entities->EntitiesIDs;
        made->Message = entities->Title;
        return made;
    }
    // Every button kind derives from the default button, the video button too, so it is tested first.
    if (const auto* video = Is<ButtonVideo>(element)) {
        // The request's `Description` becomes the text shown and its `Text` the action id. Both
        // icon and description are needed for this form; with just one of them the item form below
        // is used and that one is dropped.
        if (!video->Icon.Empty() && video->Description)
            return std::make_shared<VideoButton>(video->Icon, *video->Description, video->Text, video->Action);
        // This constructor sets `RecievedItem` in every case, so a request without an item yields
        // a default one, not an empty optional.
        return std::make_shared<VideoButton>(video->Item.value_or(Dravik::Item()), video->Text, video->Action);
    }
    if (const auto* button = Is<Dravik::ButtonBlue>(element)) return MakeButton<DialogParts::ButtonBlue>(*button);
    if (const auto* button = Is<Dravik::ButtonRed>(element)) return MakeButton<DialogParts::ButtonRed>(*button);
    // The confirm button takes only the action and the close flag; a text or item in the request
    // is not carried over.
    if (const auto* button = Is<Dravik::ButtonConfirm>(element)) {
        auto made = std::make_shared<DialogParts::ButtonConfirm>();
        made->OnPressed = button->Action;
        made->CallOnClose = button->CallOnClose;
        return made;
    }
    if (const auto* button = Is<Dravik::ButtonDefault>(element)) return MakeButton<DialogParts::ButtonDefault>(*button);
    if (const auto* input = Is<Dravik::TextInput>(element)) {
        auto made = std::make_shared<DialogParts::TextInput>();
        made->backgroundText = input->Text;
        made->onChange = input->OnChange;
        return made;
    }
    if (const auto* label = Is<TextLabel>(element)) {
        auto made = std::make_shared<DialogParts::Label>();
        made->Text = label->Text;
        return made;
    }
    if (const auto* bar = Is<Dravik::StorageProgressbar>(element)) {
        auto made = std::make_shared<DialogParts::StorageProgressbar>();
        made->Icon = bar->Icon;
        made->Current = bar->Current;
        made->Max = bar->Max;
        made->Addition = bar->Addition;
        return made;
    }
    // The elapsed part is worked out from the clock at this moment, so a refresh that converts the
    // request again gets a current value.
    if (const auto* bar = Is<Dravik::TimerProgressbar>(element))
        return std::make_shared<DialogParts::TimerProgressbar>(bar->TargetTime, bar->Max, bar->OnTimerReached,
                                                               bar->OnSpeedup, bar->Icon);
    if (const auto* bar = Is<Dravik::Progressbar>(element)) {
        auto made = std::make_shared<DialogParts::Progressbar>();
        made->Icon = bar->Icon;
        made->Current = bar->Current;
        made->Max = bar->Max;
        return made;
    }
    if (const auto* mob = Is<Dravik::Mob>(element)) {
        auto made = std::make_shared<DialogParts::Mob>();
        made->id = mob->id;
        made->animation = mob->animation;
        made->bubbleText = mob->bubbleText;
        return made;
    }
    if (const auto* mob = Is<Dravik::MobButton>(element)) {
        auto made = std::make_shared<DialogParts::MobButton>();
        made->id = mob->id;
        made->animation = mob->animation;
        made->bubbleText = mob->bubbleText;
        made->buttonText = mob->buttonText;
        made->buttonAction = mob->buttonAction;
        return made;
    }
    if (const auto* sound = Is<SoundPart>(element)) {
        auto made = std::make_shared<DialogParts::Sound>();
        made->SoundId = sound->SoundId();
        return made;
    }
    if (const auto* heading = Is<TitleWindow>(element)) {
        auto made = std::make_shared<DialogParts::Title>();
        made->Text = heading->Text;
        return made;
    }
    return nullptr;
}

}  // namespace

// Keeps the order of the request. Null elements and kinds that `ConvertOne` answers with null are
// left out, so the result can be shorter than the request.
UIDialog::Records UIDialog::Convert(const DialogList& elements) {
    Records records;
    bool hasBackground = false;
    for (const auto& element : elements) {
        if (!element) continue;
        auto record = ConvertOne(*element);
        if (!record) continue;
        hasBackground = hasBackground || dynamic_cast<const BackgroundData*>(record.get());
        records.push_back(std::move(record));
    }
    // Added last, as `Show` does for its own callers. The result thus has a background in every
    // case, even for an empty request.
    if (!hasBackground) records.push_back(std::make_shared<BackgroundDefault>());
    return records;
}

void UIDialog::ShowDialogNew(std::shared_ptr<DialogList> elements, const std::string& newTitle, Callback onCancel,
                             Callback refresh) {
    // Removed first on every path: a null list then closes the dialog with no refresh left, and a
    // refresh that calls this method again does not subscribe twice.
    PlayerItems::OnGlobalItemsUpdate.Remove(this, &UIDialog::UpdateByResource);
    if (!elements) {
        Close();
        return;
    }
    PlayerItems::OnGlobalItemsUpdate.Add(this, &UIDialog::UpdateByResource);
    onRefresh = std::move(refresh);
    const Records records = Convert(*elements);
    // `Show` reads this flag during the call below. It is shared by all callers, so both exits
    // reset it; left set, later dialogs shown from code would get no default background.
    customBg = true;
    try {
        Show(newTitle, std::move(onCancel), records);
    } catch (...) {
        // A dialog that could not be shown must not come back on every item change.
        customBg = false;
        // The subscription and the refresh were set before `Show`, so a failure has to undo both.
        DropRefresh();
        throw;
    }
    customBg = false;
}

void UIDialog::OnHubRequest(const std::string& title, const Messages::ResultCallback& onResult,
                            const std::string& message, const Messages::Icons& icons, bool queued,
                            const std::vector<std::string>& buttons) {
    Records records;
    // With icons the message becomes the heading of the item list, without them a label of its
    // own. With neither there is no such line, only the buttons.
    if (!icons.empty()) {
        auto list = std::make_shared<ItemList>();
        list->Message = message;
        for (const auto& icon : icons) {
            // A null icon also fails this cast and throws, with an empty name in the message. This
            // happens before the window is touched, so a dialog already shown stays as it is.
            const auto* item = dynamic_cast<const Dravik::Item*>(icon.get());
            if (!item) throw std::invalid_argument("a dialog icon that is no item: " + (icon ? icon->Label() : ""));
            list->Items.push_back(*item);
        }
        records.push_back(list);
    } else if (!message.empty()) {
        auto label = std::make_shared<Label>();
        label->Text = message;
        records.push_back(label);
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        std::shared_ptr<DialogParts::ButtonData> button;
        // An empty caption asks for the tick button. For the captions "Yes" and "" the records are
        // a default button that reports 0 and a tick that reports 1.
        if (buttons[i].empty()) {
            button = std::make_shared<ButtonConfirm>();
        } else {
            button = std::make_shared<ButtonDefault>();
            button->Text = buttons[i];
        }
        const auto index = static_cast<int32_t>(i);
        // The position is captured by value, so each button reports its own. Without a result
        // callback `OnPressed` stays empty.
        if (onResult) button->OnPressed = [onResult, index] { onResult(index); };
        records.push_back(button);
    }
    Callback cancel;
    // Indices start at 0, so -1 cannot be mistaken for a button.
    if (onResult) cancel = [onResult] { onResult(-1); };
    // This route keeps no refresh: a request dialog it replaces must not come back on the next item change.
    Callback show = [title, cancel, records] {
        // Done inside the lambda so that, for a queued request, the dialog on screen keeps its
        // refresh until it is really replaced.
        if (UIDialog* window = WindowBase::GetElement<UIDialog>()) window->DropRefresh();
        Show(title, cancel, records);
    };
    if (!queued) return show();
    Delay* queue = Delay::Queue();
    if (!queue) {
        Engine::Log::Warning("no call queue: the dialog \"{}\" is not shown", title);
        return;
    }
    queue->CallInQueue(show, Delay::Priority::Normal);
}

}  // namespace Dravik
