#pragma once
// The content check's look at a quest service's chains.
#include <string>
#include <vector>

namespace Dravik {

class QuestManager;

/// Finds what would quietly stall or reorder a story: in a chain that plays one quest at a time, a quest that can
/// start before an earlier one that waits for a quest or a level (the chain begins the first quest it may), and a
/// chapter that waits for a chain key the service does not have (it would never end). Each fault is a sentence
/// that starts with the chain's key.
class QuestChainCheck {
public:
    static std::vector<std::string> Faults(const QuestManager& manager);
};

}  // namespace Dravik
