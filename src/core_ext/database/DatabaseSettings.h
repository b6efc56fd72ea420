#pragma once
// A settings group of a content table: what a folder says about the entries below it.
#include <cstdint>
#include <string>

#include "base/Object.h"
#include "base/Type.h"

namespace Dravik {

/// The settings of a table folder: its name and category. Each table may derive its own group with more fields.
/// Content names the category by its text ("Category": "Flowers"); the table turns it into the name's hash.
class DatabaseSettings : public Engine::Object {
    DESCRIBED(DatabaseSettings, Engine::Object)

public:
    int32_t FolderID() const { return folderID; }

    int32_t folderID = -1;
    std::string Name;
    /// The hash of one of the table's category names; -1 for none.
    int32_t Category = -1;
    /// The category as content writes it; empty for none.
    std::string categoryName;
};

}  // namespace Dravik
