/*
 * Drives the conversation window: a run hands over a phrase or a question with callbacks, and
 * button taps go back to the run through them. Both Show overloads replace the callbacks and pass
 * the content to TryOpen, which applies it at once or keeps it in initDelegate until OnOpen. The
 * callbacks may show something new or hide the window while they run, so they are called from
 * local copies. Hide drops the callbacks and the waiting content before it closes the window.
 */
#include "dialogue/conversations/ui/UIConversation.h"

#include <algorithm>
#include <cctype>

#include "base/Describe.h"
#include "core/requests/AudioController.h"
#include "dialogue/conversations/IConversationSpawnerView.h"
#include "dialogue/conversations/ui/UIConversationAnswer.h"
#include "dialogue/conversations/ui/UIConversationHolder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "gui/GUIManager.h"
#include "gui/lists/GUIList.h"
#include "town/GameCamera.h"
#include "visuals/sound/Sound.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Dravik {

DESCRIBE(UIConversation)

void UIConversation::Describe(Engine::Type<UIConversation>& type) {
    type.Field("waitNoWindows", &UIConversation::waitNoWindows);
    type.Field("waitNoUIRestrictions", &UIConversation::waitNoUIRestrictions);
    type.Field("phraseText", &UIConversation::phraseText);
    type.Field("phraseHolder", &UIConversation::phraseHolder);
    type.Field("skipButton", &UIConversation::skipButton);
    type.Field("nextButton", &UIConversation::nextButton);
    type.Field("hideNextOnEnding", &UIConversation::hideNextOnEnding);
    type.Field("nextSound", &UIConversation::nextSound);
    type.Field("answerList", &UIConversation::answerList);
    type.Field("spawner", &UIConversation::spawner);
    type.Field("switcher", &UIConversation::switcher);
    type.Method("Next", &UIConversation::Next);
    type.Method("Skip", &UIConversation::Skip);
}

void UIConversation::OnCreate() {
    WindowBase::OnCreate();
    if (nextButton) nextButton->onClick.Listeners().Add(this, &UIConversation::Next);
    if (skipButton) skipButton->onClick.Listeners().Add(this, &UIConversation::Skip);
    GUIManager::OnWindowOpened().Add(this, &UIConversation::OnWindowOpened);
    GUIManager::OnWindowClosed().Add(this, &UIConversation::OnWindowClosed);
    // The field can hold any component, so the interface is looked for on it first and then among
    // the components of its node. The first match wins; with none, spawnerComponent stays null and
    // Apply skips the portraits.
    if (spawner) {
        spawnerComponent = dynamic_cast<IConversationSpawnerView*>(spawner.Get());
        if (!spawnerComponent) {
            for (const auto& component : spawner->GetNode().Components())
                if ((spawnerComponent = dynamic_cast<IConversationSpawnerView*>(component.get()))) break;
        }
    }
}

// The two events belong to GUIManager rather than to this window, so the subscriptions made in
// OnCreate have to be taken back here.
void UIConversation::OnDestroy() {
    GUIManager::OnWindowOpened().Remove(this, &UIConversation::OnWindowOpened);
    GUIManager::OnWindowClosed().Remove(this, &UIConversation::OnWindowClosed);
    WindowBase::OnDestroy();
}

int UIConversation::Mode() const { return switcher ? switcher->Mode() : -1; }

void UIConversation::Mode(ConversationMode value) {
    if (!switcher) return;
    switcher->ResetMode();
    switcher->Mode(static_cast<int>(value));
}

void UIConversation::Show(const ConversationPhrase& phrase, std::vector<ConversationSpeaker> speakers, bool isEnding,
                          ConversationAction next, ConversationAction skip) {
    nextAction = std::move(next);
    skipAction = std::move(skip);
    // A phrase and a question exclude each other. Clearing the other kind's action makes a late
    // tap on an old answer do nothing.
    answerAction = nullptr;
    Display display{phrase, std::move(speakers), {}, ConversationMode::Speak};
    display.showSkip = static_cast<bool>(skipAction);
    // Only the button is hidden on an ending phrase; nextAction stays set. With hideNextOnEnding
    // and isEnding both true, showNext is false, yet TryClose still steps the run on.
    display.showNext = nextAction && !(hideNextOnEnding && isEnding);
    TryOpen(std::move(display));
}

void UIConversation::Show(const ConversationPhrase& phrase, const std::vector<ConversationAnswer>& answers,
                          std::vector<ConversationSpeaker> speakers, ConversationAnswerAction answer) {
    nextAction = nullptr;
    skipAction = nullptr;
    answerAction = std::move(answer);
    // showNext and showSkip keep their default of false, so a question hides both buttons.
    TryOpen(Display{phrase, std::move(speakers), answers, ConversationMode::Ask});
}

void UIConversation::Apply(Display& display) {
    if (skipButton) skipButton->GetNode().SetActive(display.showSkip);
    if (nextButton) nextButton->GetNode().SetActive(display.showNext);
    Mode(display.mode);
    const std::string& sound = display.phrase.Sound();
    // An empty or blank sound name counts as no sound, since all_of is true for an empty range.
    if (!std::all_of(sound.begin(), sound.end(), [](unsigned char c) { return std::isspace(c); }))
        Sound::Play(sound, 1);
    if (phraseText) phraseText->SetText(display.phrase.Text());
    if (phraseHolder) phraseHolder->Init(display.phrase, display.speakers);
    if (display.mode == ConversationMode::Ask && answerList) {
        answerList->Clear();
        for (size_t i = 0; i < display.answers.size(); ++i) {
            auto* item = dynamic_cast<UIConversationAnswer*>(answerList->GetItem(GUIList::Condition(), true));
            if (!item)
                throw std::runtime_error(GetNode().Name() + ": the answer list's items are no UIConversationAnswer");
            const int32_t index = static_cast<int32_t>(i);
            // The item keeps this callback and may call it much later, for example after a
            // payment, so the window is checked before use. The index is the position in the
            // answers as given: the third answer reports 2.
            Engine::Ref<UIConversation> self(this);
            item->Init(display.answers[i], [self, index] {
                if (self) self->Answer(index);
            });
        }
    }
    // The spawner may reorder the speakers in place, which is why Apply takes a Display it can
    // change.
    if (spawnerComponent) spawnerComponent->Init(display.speakers);
}

void UIConversation::TryOpen(Display display) {
    // Newer content replaces content that still waits for the window to open.
    initDelegate = nullptr;
    if (!IsOpened()) {
        if (waitNoUIRestrictions && (GameCamera::GetRestrictions() & GameCamera::Restrictions::UI)) {
            // A Display captured by value would be const inside the lambda, while Apply needs to
            // change it; the shared pointer gives that access.
            auto shared = std::make_shared<Display>(std::move(display));
            Engine::Ref<UIConversation> self(this);
            initDelegate = [self, shared] {
                if (self) self->Apply(*shared);
            };
            OpenWindowQueued(Delay::Priority::Normal);
            return;
        }
        // initDelegate is empty here, so OnOpen has nothing to apply and the content is applied
        // once, below.
        Open(false);
    }
    Apply(display);
}

void UIConversation::OnOpen() {
    // Emptied before the call, so HasPendingDisplay is already false while the content is applied.
    // The explicit reset is needed because a moved-from std::function has no specified state.
    std::function<void()> pending = std::move(initDelegate);
    initDelegate = nullptr;
    if (pending) pending();
}

// The actions go before Close: with nextAction still set, TryClose would step the run on and
// refuse.
void UIConversation::Hide() {
    nextAction = nullptr;
    skipAction = nullptr;
    answerAction = nullptr;
    initDelegate = nullptr;
    if (spawnerComponent) spawnerComponent->Deinit();
    if (answerList) answerList->Clear();
    Close(false);
}

// Three outcomes: with a next action the run steps on and the window stays; with only a skip or an
// answer action the close is refused; with no action left it is allowed. The copy keeps the
// function alive if the call replaces nextAction.
bool UIConversation::TryClose() {
    if (nextAction) {
        ConversationAction next = nextAction;
        next();
        return false;
    }
    return !skipAction && !answerAction;
}

// nextSound belongs to this path alone; stepping on through TryClose plays nothing.
void UIConversation::Next() {
    ConversationAction action = nextAction;
    if (!action) return;
    if (!nextSound.empty()) AudioController::Play(nextSound, 1);
    action();
}

void UIConversation::Skip() {
    ConversationAction action = skipAction;
    if (action) action();
}

void UIConversation::Answer(int32_t index) {
    ConversationAnswerAction action = answerAction;
    if (action) action(index);
}

// Only the node is switched off; the actions and the shown content stay for the return.
void UIConversation::OnWindowOpened(WindowBase* window) {
    if (window != this && IsOpened()) GetNode().SetActive(false);
}

// With window A over this one and B over A, closing B leaves A last, so this one stays hidden
// until A closes too.
void UIConversation::OnWindowClosed(WindowBase* window) {
    if (window == this || !IsOpened()) return;
    // Shown again once it is the top of the open windows, also when it was opened over another one.
    const auto& opened = WindowBase::Opened();
    if (!opened.empty() && opened.back().Get() == this) GetNode().SetActive(true);
}

}  // namespace Dravik
