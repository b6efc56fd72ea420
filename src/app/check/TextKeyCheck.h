#pragma once
// The content check's part for texts: every language table has every key, and every key that content names
// exists in each of them.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Engine {
class Assets;
class Asset;
class Node;
}  // namespace Engine

namespace Dravik {

class EmojiData;

/// Reads every language table under languages/ and reports through `report` ("file: field: message") a table
/// that does not load, a key with capitals, a key that another table has and this one lacks, a counted text
/// without every plural form of its language (or with one the language lacks), and a key named by a localized
/// label of a prefab or scene, or by an item, quest or conversation of the tables, that some table lacks; an item
/// also needs a counted text of its name. A picture tag (":wheat:") must name a picture of `EmojiData`.
class TextKeyCheck {
public:
    using Report = std::function<void(const std::string& message)>;

    TextKeyCheck(Engine::Assets& assets, Report report);
    /// Checks the tables against each other; returns how many tables were read.
    int CheckTables();
    /// Checks the keys of the localized labels in a loaded tree; `file` names it in the messages.
    void CheckLabels(const Engine::Node& root, std::string_view file);
    /// Checks the text keys of a loaded content table: the names of items and rooms, the titles of room stages,
    /// the titles and descriptions of quests, the phrases and answers of conversations. Other assets have none to
    /// check.
    void CheckTable(const Engine::Asset& table);

private:
    /// A tag of the picture form that names no picture.
    void CheckPictureTags(const EmojiData& pictures, std::string_view text, std::string_view file,
                          std::string_view key);
    /// `where` is the field that names the key, as the message shows it.
    void CheckKey(std::string_view key, std::string_view file, std::string_view where);
    /// The same for a counted text: each table has its plural forms.
    void CheckCountedKey(std::string_view key, std::string_view file, std::string_view where);

    Engine::Assets& assets;
    Report report;
    std::map<std::string, std::set<std::string>> keysByFile;
    /// The keys of the counted texts of each table ("gems" for "gems.one", "gems.few"...).
    std::map<std::string, std::set<std::string>> countedByFile;
};

}  // namespace Dravik
