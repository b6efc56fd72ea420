#pragma once
// What the quest windows ask of the step that waits for a whole quest chain: the mark of a chapter.
#include <string>

namespace Dravik {

/// A stage that waits until every quest of the chain with its `GroupKey` is complete. A quest whose act holds one
/// is a chapter; the journal and the chapter widget read the chain's progress through it.
class IQuestGroupWait {
public:
    virtual ~IQuestGroupWait() = default;
    virtual const std::string& GroupKey() const = 0;
};

}  // namespace Dravik
