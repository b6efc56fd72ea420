#pragma once
// What the automatic player reads of the running quests to choose its moves.
#include <cstdint>
#include <string>
#include <vector>

namespace Dravik {

class ElementData;
class IBoard;
class IRoom;
struct RoomStage;
class IRecipe;
class QuestLogicExtendStorage;
class QuestLogicRepairEntitySecond;
class QuestManager;

namespace AutoplayGoals {

/// The item the tool boxes cost and that the player waits for.
constexpr int32_t kEnergyId = 9;

/// An element the running objectives ask for, and how many are still missing.
struct Wanted {
    const ElementData* element = nullptr;
    const IRecipe* recipe = nullptr;
    int index = -1;
    double missing = 0;
    double count = 0;
    double have = 0;
    /// Handed in at the claim: the elements must still be there then.
    bool keep = false;
};

/// The player's quests once the player and they have loaded; null before.
QuestManager* Quests();
/// The names of the quests whose claim can be tapped: their reward waits, or their current act has every objective
/// met. Empty when there is none.
std::string Claimable();
/// Whether a running objective counts energy spent, which every paid tap of a tool box moves on.
bool EnergyWanted();
/// The storage upgrade a running objective waits for; null when none does.
const QuestLogicExtendStorage* StorageWanted();
/// The repair a running objective waits for; null when none does.
const QuestLogicRepairEntitySecond* RepairWanted();
/// Whether a running errand waits for a purchase from the trader.
bool PurchaseWanted();
/// Whether a running lesson waits for the town alone or for a tap on what its pointer shows.
bool LessonWaiting();
/// The room the room screen shows, or would show once opened; null while the rooms are not open.
const IRoom* RoomShown();
/// Whether an open room has stages left.
bool RoomWorkLeft();
/// Whether the board is to earn coins: for the shown room, when no running quest asks for anything but the rooms
/// finished and its next stage is not paid for yet, or for the next step of a repair a running objective waits
/// for, when the coins held do not pay it.
bool CoinsWanted();
/// Whether the coins held fall short of the next step of the repair a running objective waits for.
bool RepairShortOfCoins();
/// A next stage of the shown room whose whole price is held; null when there is none.
const RoomStage* PayableStage();
/// The gems item, whose spending the player counts, and the coins that pay the rooms' stages.
constexpr int32_t kGemsId = 1;
constexpr int32_t kCoinsId = 0;
/// Every element that a running objective asks for, met ones too: what they ask for must be there at the claim.
std::vector<Wanted> WantedElements(const IBoard& board);
/// The element's link in the chain, from 0; -1 when it is not in the chain or either is missing.
int IndexIn(const IRecipe* recipe, const ElementData* element);

}  // namespace AutoplayGoals
}  // namespace Dravik
