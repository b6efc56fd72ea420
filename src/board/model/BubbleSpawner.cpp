/*
 * Listens to the shared merge event and may answer a merge on its own board with a bubble around a
 * fresh element of the result's definition. Initialization stores the context and subscribes,
 * OnMerge filters the event and picks a rule, and SpawnBubble builds the bubble and hands it to
 * the board. The destructor unsubscribes, so the event keeps no handler of a dead spawner.
 */
#include "board/model/BubbleSpawner.h"

#include "base/Describe.h"
#include "base/Log.h"
#include "base/Random.h"
#include "board/model/MergeContext.h"
#include "board/model/MergeTools.h"
#include "board/model/definitions/ElementDatabase.h"
#include "board/model/definitions/ListRecipe.h"
#include "board/model/elements/AbstractElementDecorator.h"
#include "board/model/elements/DecoratorElements.h"
#include "items/targets/ItemTargets.h"
#include "player/Player.h"

namespace Dravik {

DESCRIBE(BubbleSpawnerSettings)
void BubbleSpawnerSettings::Describe(Engine::Type<BubbleSpawnerSettings>& type) {
    type.Field("recipeLevelBubble", &BubbleSpawnerSettings::recipeLevelBubble);
    type.Field("playerLevel", &BubbleSpawnerSettings::playerLevel);
    type.Field("targetBubbleProbability", &BubbleSpawnerSettings::targetBubbleProbability);
    type.Field("recipeBubbleProbability", &BubbleSpawnerSettings::recipeBubbleProbability);
}

DESCRIBE(BubbleSpawner)
void BubbleSpawner::Describe(Engine::Type<BubbleSpawner>& type) {
    type.Field("bubbleData", &BubbleSpawner::bubbleData);
    type.Field("bubbleSettings", &BubbleSpawner::bubbleSettings);
    type.Field("maxBubbleCount", &BubbleSpawner::maxBubbleCount);
    type.Field("spawnerEnable", &BubbleSpawner::spawnerEnable);
}

// Covers only elements whose recipe is a ListRecipe, since the level tested is the one that chain
// gives the element's definition.
bool BubbleSpawnerSettings::IsInclude(const IElement* element) const {
    const auto* chain = element ? dynamic_cast<const ListRecipe*>(element->Recipe()) : nullptr;
    return chain && recipeLevelBubble.InRange(chain->ElementLevel(element->Data()));
}

// The player level is tested before the draw, so a player below it uses up no random value.
bool BubbleSpawnerSettings::CanSpawn(const IElement* element) const {
    const Player* player = Player::Current();
    if (!player || player->level() < playerLevel) return false;
    const float r = Engine::Random::Shared().Value();
    ItemTargets* targets = ItemTargets::Get(Player::Current());
    const ItemData* item = element && element->Data() ? element->Data()->Item() : nullptr;
    const float p = targets && item && targets->Contains(item) ? targetBubbleProbability : recipeBubbleProbability;
    // The comparison is strict: with a chance of 0.3 a draw of 0.25 succeeds and a draw of exactly
    // 0.3 fails.
    return p > r;
}

BubbleSpawner::~BubbleSpawner() { DeInitialization(); }

void BubbleSpawner::Initialization(MergeContext* context) {
    _context = context;
    // Dropping an earlier subscription first keeps a repeated set-up from handling one merge
    // twice.
    DeInitialization();
    if (spawnerEnable) MergeTools::OnMerge.Add(this, &BubbleSpawner::OnMerge);
}

void BubbleSpawner::DeInitialization() { MergeTools::OnMerge.Remove(this, &BubbleSpawner::OnMerge); }

ElementData* BubbleSpawner::BubbleData() const { return ElementDatabase::Named(bubbleData, "bubble spawner"); }

void BubbleSpawner::OnMerge(IBoard* board, const ElementPtr& element) {
    // The event also reports merges on other boards, which must be dropped here.
    if (!_context || !element || board != _context->Board()) return;
    const ElementData* data = element->Data();
    if (!data || data->BubblePrice().id() < 0 || data->BubblePrice().Count() <= 0) return;
    // A limit of 0 or less, such as the default -1, means no limit. With a limit of 2, a merge
    // made while two bubbles are on the board ends here.
    if (maxBubbleCount > 0) {
        int32_t bubbles = 0;
        for (const ElementPtr& onBoard : board->Elements())
            bubbles += dynamic_cast<BubbleElement*>(onBoard.get()) ? 1 : 0;
        if (bubbles >= maxBubbleCount) return;
    }
    for (const BubbleSpawnerSettings& rule : bubbleSettings) {
        if (!rule.IsInclude(element.get())) continue;
        // The flag is read again at the merge, so switching it off after set-up stops new bubbles
        // although the subscription stays. The return below applies even when the draw fails:
        // later rules get no second chance.
        if (rule.CanSpawn(element.get()) && spawnerEnable) SpawnBubble(element.get());
        return;
    }
}

void BubbleSpawner::SpawnBubble(const IElement* parentElement) {
    ElementData* bubble = BubbleData();
    if (!bubble || !parentElement || !parentElement->Data() || !_context) {
        Engine::Log::Error("bubble spawner: no bubble element \"{}\"", bubbleData);
        return;
    }
    ElementPtr made = bubble->GetElementCopy();
    // The bubble receives a new copy made from the definition, so it shares no element object with
    // the merge result.
    if (auto* decorator = dynamic_cast<AbstractElementDecorator*>(made.get())) {
        decorator->ParentElement(parentElement->Data()->GetElementCopy());
    }
    made->IsBubble(true);
    _context->Board()->AddFromPoint(std::move(made), parentElement);
}

}  // namespace Dravik
