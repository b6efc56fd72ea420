#pragma once
// The nodes of a content table's folder tree.
#include <cstdint>
#include <memory>
#include <string>

namespace Dravik {

class DatabaseSettings;

/// A node of a flat depth-first tree: its children follow it with greater depths.
class TreeElement {
public:
    int32_t depth() const { return m_Depth; }
    const std::string& name() const { return m_Name; }

    int32_t m_ID = 0;
    int32_t m_Depth = 0;
    std::string m_Name;
};

/// A folder of a table, or the node of an entry (EntryID is then the entry's id). A plain folder with settings
/// defines a settings group for everything below it.
class Folder : public TreeElement {
public:
    int32_t EntryID = -1;
    std::shared_ptr<DatabaseSettings> Settings;
    bool IsHidden = false;
};

}  // namespace Dravik
