/*
 * Compares the language tables with one another, then looks up in them the text keys that content
 * names. CheckTables reads the tables and fills keysByFile and countedByFile, both indexed by file
 * name. CheckLabels and CheckTable only collect keys from node trees and content tables, and hand
 * them to CheckKey and CheckCountedKey, which search those two maps. CheckTables therefore has to
 * run first: while the maps are empty, the lookups have no table to search and report nothing.
 * Problems go out as messages through report, and a table that throws is reported without stopping
 * the others.
 */
#include "app/check/TextKeyCheck.h"

#include <algorithm>

#include "base/Describe.h"
#include "core/tools/StringUtils.h"
#include "core_ext/localization/ExLocalization.h"
#include "core_ext/localization/Language.h"
#include "core_ext/localization/LanguageReciever.h"
#include "core_ext/localization/LocalizationSettings.h"
#include "core_ext/localization/LocalizationTable.h"
#include "dialogue/conversations/Conversation.h"
#include "dialogue/conversations/ConversationDatabase.h"
#include "dialogue/conversations/ConversationNodes.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "gui/fonts/EmojiData.h"
#include "items/definitions/ItemDatabase.h"
#include "quests/quests/QuestData.h"
#include "quests/quests/objectives/QuestLogicCondition.h"
#include "rooms/model/RoomData.h"
#include "town/units/UnitGreeting.h"

namespace Dravik {

// The asset store is held by reference, so it must outlive this object. The callback must hold a
// target, since calling an empty std::function throws.
TextKeyCheck::TextKeyCheck(Engine::Assets& assets, Report report) : assets(assets), report(std::move(report)) {}

// Walks the text byte by byte and asks NameAt whether a picture tag starts at each position. An
// empty name means that none does; a name unknown to the pictures is reported with the whole tag
// as written.
void TextKeyCheck::CheckPictureTags(const EmojiData& pictures, std::string_view text, std::string_view file,
                                    std::string_view key) {
    for (size_t at = 0; at < text.size(); ++at) {
        size_t length = 0;
        const std::string_view name = pictures.NameAt(text, at, length);
        if (name.empty()) continue;
        if (!pictures.Find(name))
            report(fmt::format("{}: tableList.{}: the picture tag \"{}\" names no picture of settings/EmojiData", file,
                               key, text.substr(at, length)));
        // Moves to the last byte of the tag, and the loop's own step then leaves it. A tag of
        // length 7 found at 3 sets the position to 9, and the search resumes at 10, so the end of
        // one tag is not taken for the start of another.
        at += length - 1;
    }
}

int TextKeyCheck::CheckTables() {
    const std::string settingsFile = std::string(LocalizationSettings::kPath) + ".json";
    // The table of a language is found by the settings' file name pattern, so a misnamed file is never read.
    // Loaded as the game loads it, so that a wrong class is found too.
    const LocalizationSettings* settings = nullptr;
    // Without a settings file this pointer stays null, as it does when loading throws. The tables
    // are still read and compared then; only the test of their file names is left out.
    if (assets.Locate(settingsFile)) {
        try {
            settings = assets.Load<LocalizationSettings>(LocalizationSettings::kPath);
        } catch (const std::exception& e) {
            report(e.what());
        }
    }
    for (const auto& file : assets.List(LocalizationSettings::kFolder, ".json")) {
        // The settings file lies in the listed folder too, but it is not a language table.
        if (file == settingsFile) continue;
        try {
            Engine::JsonObject json = assets.ReadJson(file);
            LocalizationTable table;
            Engine::LoadContext context(file);
            Engine::ReadFields(table, json, context, {"class"});
            // Raises the errors met while reading the fields, before the table gets an entry in
            // either map. A table that fails here is reported once, instead of again for each key
            // it would seem to lack.
            context.ThrowIfErrors();
            // The table states its own language, and the settings turn that language into a path.
            // If the path is not this file, the game would look elsewhere for the language.
            if (settings && settings->GetSheetPath(table.languageCode()) + ".json" != file) {
                report(fmt::format("{}: languageCode: {} is looked for in {}.json", file,
                                   LanguageCodeName(table.languageCode()),
                                   settings->GetSheetPath(table.languageCode())));
            }
            // Both entries are made together, even for a table without texts. An empty table thus
            // still takes part in the comparison below and is told of each key it lacks.
            auto& keys = keysByFile[file];
            auto& counted = countedByFile[file];
            std::map<std::string, std::set<std::string>> formsOf;
            const EmojiData* pictures = EmojiData::Instance();
            for (const auto& [key, text] : table.Entries()) {
                keys.insert(key);
                if (pictures) CheckPictureTags(*pictures, text, file, key);
                // CheckKey lowers the key it looks for but not the keys stored here, so a table
                // key "Gems" would not be found by a search for "gems". Only the letters A to Z
                // are tested.
                if (std::any_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
                    report(fmt::format("{}: tableList.{}: a key must be lower case, or it is never found", file, key));
                }
                // Groups the plural forms under their base: "gems.one" and "gems.few" become
                // "gems" with the forms "one" and "few".
                if (auto split = Language::SplitPluralKey(key))
                    formsOf[std::string(split->first)].emplace(split->second);
            }
            // A counted text has exactly the plural forms of its language.
            const auto& needed = Language::PluralForms(table.languageCode());
            // Compares the two sets of forms in both directions. If a language needs "one" and
            // "other" and the table has "one" and "few", "other" is reported as lacking and "few"
            // as unknown to the language.
            for (const auto& [base, forms] : formsOf) {
                // The base counts as present even when a form is lacking, so the comparison
                // between tables does not report the same text a second time.
                counted.insert(base);
                for (std::string_view form : needed)
                    if (!forms.count(std::string(form)))
                        report(fmt::format("{}: tableList: the counted text \"{}\" lacks its form \"{}\"", file, base,
                                           form));
                for (const auto& form : forms)
                    if (std::find(needed.begin(), needed.end(), form) == needed.end())
                        report(fmt::format("{}: tableList.{}: {} has no plural form \"{}\"", file,
                                           Language::PluralKey(base, form), LanguageCodeName(table.languageCode()),
                                           form));
            }
        } catch (const std::exception& e) {
            report(e.what());
        }
    }
    // Plain keys are the same in every table; counted texts are compared by their key, since languages differ in
    // their forms.
    std::set<std::string> all, allCounted;
    // Gathers the union of the plain keys, so no table serves as the reference. A key that one of
    // three tables has is reported for the two others. Plural keys are left out because a language
    // without the form "few" must not be asked for "gems.few".
    for (const auto& [file, keys] : keysByFile)
        for (const auto& key : keys)
            if (!Language::SplitPluralKey(key)) all.insert(key);
    for (const auto& [file, counted] : countedByFile) allCounted.insert(counted.begin(), counted.end());
    for (const auto& [file, keys] : keysByFile) {
        for (const auto& key : all) {
            if (!keys.count(key)) report(fmt::format("{}: tableList: missing key \"{}\"", file, key));
        }
        for (const auto& key : allCounted) {
            // Each file in keysByFile already has its entry in countedByFile, so this index adds
            // none.
            if (!countedByFile[file].count(key))
                report(fmt::format("{}: tableList: missing counted text \"{}\"", file, key));
        }
    }
    // Counts the tables that were read without errors in their fields; one that threw before its
    // entries were made is not included.
    return static_cast<int>(keysByFile.size());
}

void TextKeyCheck::CheckLabels(const Engine::Node& root, std::string_view file) {
    std::vector<LanguageReciever*> labels;
    root.GetComponentsInChildren<LanguageReciever>(labels, true);
    for (const LanguageReciever* label : labels) {
        // The tag is taken from the label's written fields by name, whatever class derived from
        // LanguageReciever the label has. A tag that is absent, empty or not a string is passed
        // over.
        const Engine::JsonObject fields = Engine::WriteFields(*label);
        const Engine::JsonValue* tag = fields.Find("LocaleTag");
        if (!tag || !tag->TryString() || tag->TryString()->empty()) continue;
        CheckKey(*tag->TryString(), file,
                 fmt::format("{}.{}.LocaleTag", label->GetNode().Path(), label->GetType().Name()));
    }
    // A neighbour's greeting says its name and its phrases.
    std::vector<UnitGreeting*> greetings;
    root.GetComponentsInChildren<UnitGreeting>(greetings, true);
    for (const UnitGreeting* greeting : greetings) {
        const std::string where = greeting->GetNode().Path() + ".UnitGreeting";
        if (!greeting->Name.empty()) CheckKey(greeting->Name, file, where + ".Name");
        for (size_t i = 0; i < greeting->Phrases.size(); ++i)
            CheckKey(greeting->Phrases[i], file, fmt::format("{}.Phrases[{}]", where, i));
        // LineKey is one key shared by all greetings, so it is checked once per greeting, and only
        // if that greeting has phrases to say.
        if (!greeting->Phrases.empty()) CheckKey(UnitGreeting::LineKey, file, where);
    }
    std::vector<QuestLogicCondition*> objectives;
    root.GetComponentsInChildren<QuestLogicCondition>(objectives, true);
    for (const QuestLogicCondition* objective : objectives)
        CheckKey(objective->Text, file, objective->GetNode().Path() + ".QuestLogicCondition.Text");
}

// Picks the kind of table by its class, and an asset of another class falls through with nothing
// checked. Null entries are skipped.
void TextKeyCheck::CheckTable(const Engine::Asset& table) {
    const std::string file = table.Path() + ".json";
    if (const auto* items = dynamic_cast<const ItemDatabase*>(&table)) {
        for (const ItemData* item : items->TypedEntries())
            if (item) {
                // Lists and rewards show an item's count with its name, in the plural form of the count.
                CheckKey(item->Name(), file, item->Name());
                // An item needs both entries: the plain name checked above does not stand in for
                // the plural forms, which are kept in a separate map.
                CheckCountedKey(item->Name(), file, item->Name());
                // A hint or a message names it inside a sentence.
                CheckKey(item->Name() + std::string(ExLocalization::kInTextSuffix), file, item->Name());
            }
    } else if (const auto* rooms = dynamic_cast<const RoomDatabase*>(&table)) {
        // A room's name is its text key; a stage shows its title.
        for (const RoomData* room : rooms->TypedEntries()) {
            if (!room) continue;
            CheckKey(room->Name(), file, room->Name());
            for (const RoomStage& stage : room->stages)
                if (!stage.nameTag.empty())
                    CheckKey(stage.nameTag, file, fmt::format("{}.stages.{}.nameTag", room->Name(), stage.name));
        }
    } else if (const auto* quests = dynamic_cast<const QuestDatabase*>(&table)) {
        for (const QuestData* quest : quests->TypedEntries()) {
            if (!quest) continue;
            CheckKey(quest->Title.Tag(), file, quest->Name() + ".Title");
            CheckKey(quest->Description.Tag(), file, quest->Name() + ".Description");
        }
    } else if (const auto* conversations = dynamic_cast<const ConversationDatabase*>(&table)) {
        for (ConversationData* entry : conversations->TypedEntries()) {
            if (!entry) continue;
            std::shared_ptr<Conversation> graph;
            try {
                graph = entry->Create();
            } catch (const std::exception&) {
                continue;  // the table's own check reports a graph that cannot be built
            }
            for (const auto& node : graph->nodes) {
                // The two casts are tested separately, so a node that matched both classes would
                // have both its phrases and its question checked.
                if (const auto* lines = dynamic_cast<const ConversationNode*>(node.get()))
                    for (const ConversationPhrase& phrase : lines->phrases)
                        CheckKey(phrase.text.Tag(), file, entry->Name() + " (a phrase)");
                if (const auto* question = dynamic_cast<const QuestionNode*>(node.get())) {
                    CheckKey(question->phrase.text.Tag(), file, entry->Name() + " (a question)");
                    for (const ConversationAnswer& answer : question->answers)
                        CheckKey(answer.text.Tag(), file, entry->Name() + " (an answer)");
                }
            }
        }
    }
}

void TextKeyCheck::CheckKey(std::string_view key, std::string_view file, std::string_view where) {
    if (key.empty()) return;
    // Content may spell a key with capitals, as table keys are lower case. The search uses the
    // lowered key, while the message shows the key as content spells it. Each table that lacks it
    // gives one message.
    const std::string lower = StringUtils::ToLower(key);
    for (const auto& [table, keys] : keysByFile) {
        if (!keys.count(lower)) {
            report(fmt::format("{}: {}: the text key \"{}\" is missing in {}", file, where, key, table));
        }
    }
}

void TextKeyCheck::CheckCountedKey(std::string_view key, std::string_view file, std::string_view where) {
    if (key.empty()) return;
    const std::string lower = StringUtils::ToLower(key);
    for (const auto& [table, counted] : countedByFile) {
        if (!counted.count(lower)) {
            // The message adds one plural key as an example of what to add: for "gems" it shows
            // the form "one" beside the base.
            report(fmt::format("{}: {}: the counted text \"{}\" ({}) is missing in {}", file, where, key,
                               Language::PluralKey(lower, "one"), table));
        }
    }
}

}  // namespace Dravik
