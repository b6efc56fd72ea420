/*
 * Runs the states that wait on a timer. The timer is reached through DelayTimer, which creates it
 * on demand, and its end event is tied to the state between OnInitialization and
 * OnDeInitialization. When it fires, DelayState moves the machine on, while BubbleState replaces
 * the whole element on the board.
 */
#include "board/model/states/DelayStates.h"

#include "base/Describe.h"
#include "board/model/IBoard.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/states/StateMachine.h"

namespace Dravik {

DESCRIBE(AbstractDelayState)
void AbstractDelayState::Describe(Engine::Type<AbstractDelayState>& type) {
    type.Field("delayTime", &AbstractDelayState::_delayTime);
    type.Field("delayTimer", &AbstractDelayState::delayTimer);
}

Timer& AbstractDelayState::DelayTimer() {
    if (!delayTimer) delayTimer = std::make_shared<Timer>(_delayTime);
    // Taken on the first access, with -1 meaning not yet taken. Deserialize and SpeedUp also come
    // through here, so the value is stored before either can change the duration.
    if (designedDuration < 0) designedDuration = delayTimer->Duration();
    return *delayTimer;
}

void AbstractDelayState::OnInitialization() {
    DelayTimer().OnTimerEnd().Add(this, [this] { OnTimerEnd(); });
}

void AbstractDelayState::OnDeInitialization() { DelayTimer().OnTimerEnd().RemoveAll(Engine::Key(this)); }

void AbstractDelayState::Reset() { DelayTimer().Stop(); }

DESCRIBE(DelayState)
void DelayState::Describe(Engine::Type<DelayState>& type) { type.Field("next", &DelayState::_next); }

MergeElementState* DelayState::Next() const {
    const IStateMachine* machine = OwnerStateMachine();
    if (!machine || _next < 0 || static_cast<size_t>(_next) >= machine->States().size()) return nullptr;
    return machine->States()[static_cast<size_t>(_next)].get();
}

void DelayState::OnTimerEnd() { GoToState(Next()); }

void DelayState::Reset() {
    AbstractDelayState::Reset();
    // A speed-up shortens one run; the next one lasts as designed.
    DelayTimer().Duration(DesignedDuration());
}

void DelayState::SpeedUp(int32_t seconds) {
    IElement* owner = ParrentElement();
    Timer& timer = DelayTimer();
    // Compared with the whole duration, not the time left: 20 seconds off a 60-second timer leaves
    // a duration of 40, while 60 or more ends the wait at once.
    if (seconds < timer.Duration()) {
        timer.Duration(timer.Duration() - seconds);
    } else {
        // Raising the event by hand reaches OnTimerEnd through the subscription made in
        // OnInitialization, which moves to the successor.
        timer.OnTimerEnd().Raise();
        timer.Stop();
    }
    OnSpeedUp.Raise(owner, seconds);
}

DESCRIBE(BubbleState)
void BubbleState::Describe(Engine::Type<BubbleState>& type) {
    type.Field("element", &BubbleState::element);
    type.Field("convertElement", &BubbleState::convertElement);
}

ElementData* BubbleState::Element() const { return ElementDatabase::Named(element, "bubble state"); }
ElementData* BubbleState::ConvertElement() const { return ElementDatabase::Named(convertElement, "bubble state"); }

void BubbleState::OnTimerEnd() { CreateElementInBoard(ConvertElement()); }

void BubbleState::BuyElement() { CreateElementInBoard(Element()); }

void BubbleState::CreateElementInBoard(const ElementData* entry) {
    IElement* owner = ParrentElement();
    IBoard* board = owner ? owner->Board() : nullptr;
    if (!board) return;
    // The cell must be read while the owner still lies in it. After the removal only locals are
    // used, as the board may have released the element and this state with it.
    const Int2 cell = board->GetItemPosition(owner);
    board->Remove(cell);
    if (entry) board->Add(entry->GetElementCopy(), cell);
}

}  // namespace Dravik
