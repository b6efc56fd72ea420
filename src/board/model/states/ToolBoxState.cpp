/*
 * Drops an element from a weighted table at a tap, charging a price first if there is one, and
 * counts the drops. That count decides when the state moves on and whether merging is blocked, and
 * a recoverable box lowers it again as time passes. Recovery runs on clock ticks and once on
 * loading, both through Recover, which measures from `startTime`.
 */
#include "board/model/states/ToolBoxState.h"

#include <algorithm>

#include "base/Describe.h"
#include "base/Random.h"
#include "board/model/IBoard.h"
#include "board/model/definitions/ElementData.h"
#include "board/model/definitions/ElementDatabase.h"
#include "core/clock/Clocks.h"
#include "core/json/JSONHelper.h"
#include "items/PlayerItems.h"
#include "items/values/ItemCodec.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE_NESTED(RandomDropBox::DropSetting, RandomDropBoxDropSetting)
void RandomDropBox::DropSetting::Describe(Engine::Type<DropSetting>& type) {
    type.Field("element", &DropSetting::_element).Required();
    type.Field("probability", &DropSetting::_probability);
    type.Field("level", &DropSetting::_level);
    type.Field("enable", &DropSetting::_isEnable);
}

ElementData* RandomDropBox::DropSetting::Element() const { return ElementDatabase::Named(_element, "dropSettings"); }

DESCRIBE(RandomDropBox)
void RandomDropBox::Describe(Engine::Type<RandomDropBox>& type) {
    type.Field("dropSettings", &RandomDropBox::dropSettings);
}

// A forced element wins without a level check; if the table lacks it, the draw is random. When the
// weighted draw finds no row, any row may come, even one above the player's level, so a table with
// rows always yields one.
const RandomDropBox::DropSetting* RandomDropBox::GetElement(const ElementData* forced) const {
    if (dropSettings.empty()) return nullptr;
    if (forced) {
        for (const DropSetting& row : dropSettings) {
            if (row.Element() == forced) return &row;
        }
    }
    if (const DropSetting* row = GetRandomSetting()) return row;
    return &dropSettings[static_cast<size_t>(Engine::Random::Shared().Range(0, static_cast<int>(dropSettings.size())))];
}

const RandomDropBox::DropSetting* RandomDropBox::GetRandomSetting() const {
    if (dropSettings.empty()) return nullptr;
    const float r = Engine::Random::Shared().Value();
    const Player* player = Player::Current();
    // Without a player only rows of level 0 or lower take part.
    const int32_t level = player ? player->level() : 0;
    float total = 0;
    for (const DropSetting& row : dropSettings) {
        if (row.Level() <= level) total += row.Probability();
    }
    if (total <= 0) return nullptr;
    float sum = 0;
    for (const DropSetting& row : dropSettings) {
        if (row.Level() > level) continue;
        // Dividing by the total of the rows allowed at this level lets the weights have any sum.
        // Weights 1 and 3 give running sums of 0.25 and 1, so a draw of 0.2 picks the first row
        // and 0.6 the second.
        sum += row.Probability() / total;
        if (sum >= r) return &row;
    }
    // Rounding can leave the sum just short of the draw; GetElement then falls back to an even
    // pick.
    return nullptr;
}

DESCRIBE(ToolBoxState)
void ToolBoxState::Describe(Engine::Type<ToolBoxState>& type) {
    type.Field("boxDatas", &ToolBoxState::_boxDatas);
    type.Field("maxElementsSpawn", &ToolBoxState::_maxElementsSpawn);
    type.Field("Recoverable", &ToolBoxState::Recoverable);
    type.Field("UpdateInterval", &ToolBoxState::UpdateInterval);
    type.Field("price", &ToolBoxState::price);
    type.Field("blockMergeAfterTap", &ToolBoxState::blockMergeAfterTap);
}

// The tick event outlives the state, so the handler must not stay behind even if the state was
// never deinitialized.
ToolBoxState::~ToolBoxState() { Clocks::OnTick.RemoveAll(Engine::Key(this)); }

void ToolBoxState::OnTap() {
    IElement* owner = ParrentElement();
    IBoard* board = owner ? owner->Board() : nullptr;
    const RandomDropBox::DropSetting* row = _boxDatas.GetElement(forceElementData);
    // These checks come before the payment, so a tap that cannot drop anything costs nothing.
    if (!row || !board || board->IsFull()) return;
    const ElementData* data = row->Element();
    if (!data) return;
    if (!price.empty()) {
        PlayerItems* items = PlayerItems::Get(Player::Current());
        if (!items || !items->RemoveItems(&price, &items->GetNode(), DisplayType::DoNotShow)) {
            // A declined tap leaves the count and the forced element as they were, so the forced
            // element still applies to the next tap.
            OnTapDecline.Raise();
            return;
        }
    }
    ElementPtr made = data->GetElementCopy();
    made->IsEnable(row->IsEnable());
    board->AddFromPoint(made, owner);
    ++_currentCount;
    onElementCreate.Raise(made);
    // Moving on resets this state and its count to 0. Without a successor the state stays, and
    // later taps go on dropping and counting.
    if (_currentCount >= _maxElementsSpawn) GoToNext();
    // A forced element is good for one drop only.
    forceElementData = nullptr;
    OnTapAccept.Raise();
}

bool ToolBoxState::CanDrop(IElement* dropped) {
    // Recovery can bring the count back to 0, which allows merging again.
    if (blockMergeAfterTap && _currentCount != 0) return false;
    return MorphOnMerge::CanDrop(dropped);
}

void ToolBoxState::OnInitialization() {
    if (Recoverable) Clocks::OnTick.Add(this, &ToolBoxState::OnTick);
}

void ToolBoxState::OnDeInitialization() { Clocks::OnTick.Remove(this, &ToolBoxState::OnTick); }

void ToolBoxState::Recover(int64_t now) {
    // The first test also guards the division below; a start that is unset or not yet past regains
    // nothing.
    if (UpdateInterval <= 0 || startTime <= 0 || now <= startTime) return;
    // With an interval of 60, a start at 1000, a clock at 1150 and a count of 3, two taps are
    // regained: the count becomes 1 and the start 1120, leaving 30 seconds towards the next.
    const int64_t regained = (now - startTime) / UpdateInterval;
    _currentCount = static_cast<int32_t>(std::max<int64_t>(0, _currentCount - regained));
    // Only whole intervals are spent: the part of one that has run carries on to the next tick.
    startTime += regained * UpdateInterval;
}

void ToolBoxState::OnTick() {
    const int64_t now = Clocks::time();
    Recover(now);
    // While nothing is used up the start follows the clock, so an idle box saves up no time for
    // later taps. A start in the future, as after the clock went back, is also brought to now.
    if (startTime <= 0 || startTime > now || _currentCount == 0) startTime = now;
}

std::optional<JsonObject> ToolBoxState::Serialize() {
    JsonObject out{{"count", _currentCount}};
    if (Recoverable) out.Set("startTime", startTime);
    return out;
}

void ToolBoxState::Deserialize(const JsonObject* data) {
    _currentCount = JSONHelper::Get(data, "count", 0);
    if (!Recoverable) return;
    startTime = JSONHelper::GetSeconds(data, "startTime", 0);
    // Regains the taps for the time away at once, without waiting for a tick.
    if (startTime > 0 && _currentCount > 0) Recover(Clocks::time());
}

}  // namespace Dravik
