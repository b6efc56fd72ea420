/*
 * Writes small language files and data tables into a temporary folder, lets TextKeyCheck read them
 * through Assets and compares its messages with exact texts. Run covers the language tables and,
 * if given a node, the labels below it; the last test drives the check by hand to pass data tables
 * as well. The expected lists also fix the order of the messages, so a change in the order of
 * checking fails these tests too.
 */
#include "app/check/TextKeyCheck.h"

#include <fstream>

#include <gtest/gtest.h>

#include "../../platform/TempFolder.h"
#include "base/Describe.h"
#include "core_ext/localization/UILocale.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Dravik {
namespace {

// Gives each test its own temporary folder as the one asset root, so a test sees just the files it
// wrote itself.
class TextKeyCheckTest : public ::testing::Test {
protected:
    void SetUp() override { assets.SetRoots({folder.Path()}); }
    // Creates the parent folders first, since an ofstream does not make them. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before a check
    // reads it.
    void Write(const std::string& relative, const std::string& text) {
        const auto path = folder / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // Collects the messages in the order they are reported. The callback holds a reference to the
    // local list, so the check must not outlive this call. With no labels given, just the language
    // tables are checked.
    std::vector<std::string> Run(const Engine::Node* labels = nullptr) {
        std::vector<std::string> messages;
        TextKeyCheck check(assets, [&](const std::string& m) { messages.push_back(m); });
        check.CheckTables();
        if (labels) check.CheckLabels(*labels, "prefabs/window.json");
        return messages;
    }

    // Declared before assets, so it is destroyed after them.
    Engine::Testing::TempFolder folder;
    Engine::Assets assets;
};

// The messages about single tables come first, then the comparison between tables. Bank is in RU
// alone and shop in EN alone, so each table lacks one key. The settings file beside them, which
// has no tableList, draws no message.
TEST_F(TextKeyCheckTest, EveryTableHasEveryKeyInLowerCase) {
    Write("languages/_LocalizationSettings.json", R"({"class": "LocalizationSettings", "SheetName": "{0}"})");
    Write("languages/EN.json", R"({"languageCode": "EN", "tableList": {"lang": "English", "shop": "Shop"}})");
    Write("languages/RU.json", R"({"languageCode": "UK", "tableList": {"lang": "Русский", "Bank": "Банк"}})");
    EXPECT_EQ(Run(), (std::vector<std::string>{
                         "languages/RU.json: languageCode: UK is looked for in languages/UK.json",
                         "languages/RU.json: tableList.Bank: a key must be lower case, or it is never found",
                         "languages/EN.json: tableList: missing key \"Bank\"",
                         "languages/RU.json: tableList: missing key \"shop\"",
                     }));
}

// A key with a dot and a form belongs to a counted text: EN needs one and other, RU needs one, few
// and many. So coin with just "one" is complete in neither sense for EN, while RU has all three of
// its forms. A text that a table lacks altogether, such as tea in EN, gives one message and not
// one for each form.
TEST_F(TextKeyCheckTest, EveryCountedTextHasExactlyTheFormsOfItsLanguage) {
    Write("languages/EN.json", R"({"languageCode": "EN", "tableList": {"gem.one": "{0} gem", "gem.other": "{0} gems",
        "coin.one": "{0} coin", "pie.one": "{0} pie", "pie.other": "{0} pies", "pie.few": "{0} pies"}})");
    Write("languages/RU.json", R"({"languageCode": "RU", "tableList": {"gem.one": "{0} самоцвет",
        "gem.few": "{0} самоцвета", "gem.many": "{0} самоцветов", "coin.one": "{0} монета", "coin.few": "{0} монеты",
        "coin.many": "{0} монет", "tea.one": "{0} чай", "tea.few": "{0} чая"}})");
    EXPECT_EQ(Run(), (std::vector<std::string>{
                         "languages/EN.json: tableList: the counted text \"coin\" lacks its form \"other\"",
                         "languages/EN.json: tableList.pie.few: EN has no plural form \"few\"",
                         "languages/RU.json: tableList: the counted text \"tea\" lacks its form \"many\"",
                         "languages/EN.json: tableList: missing counted text \"tea\"",
                         "languages/RU.json: tableList: missing counted text \"pie\"",
                     }));
}

TEST_F(TextKeyCheckTest, LabelsNameKeysThatEveryTableHas) {
    Write("languages/EN.json", R"({"languageCode": "EN", "tableList": {"shop": "Shop", "bank": "Bank"}})");
    Write("languages/RU.json", R"({"languageCode": "RU", "tableList": {"shop": "Лавка", "bank": "Банк"}})");
    auto& scene = Engine::World::Main().CreateScene("check");
    Engine::Node* root = scene.CreateRoot("Window");
    // The labels sit below an inactive root and are still reported, so the check does not depend
    // on a node being shown.
    root->SetActive(false);
    Engine::LoadContext context;
    // Shop matches the key shop without a message: a label may write its key with capitals, though
    // a table may not.
    Engine::ReadFields(*root->AddChild("Title")->AddComponent<UILocale>(), Engine::JsonObject{{"LocaleTag", "Shop"}},
                       context);
    Engine::ReadFields(*root->AddChild("Body")->AddComponent<UILocale>(), Engine::JsonObject{{"LocaleTag", "gift"}},
                       context);
    const auto messages = Run(root);
    // The main world is shared by the whole process, so it is cleared before the assertions; a
    // failing ASSERT returns at once and would leave the scene behind for later tests.
    Engine::World::Main().Clear();
    // The one missing key, gift, gives a message for each of the two languages.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(
        messages[0],
        "prefabs/window.json: Window/Body.UILocale.LocaleTag: the text key \"gift\" is missing in languages/EN.json");
}

// Follows text keys out of items, quests and conversations. An item name needs three things: the
// plain key, the counted text and the key ending in _in_text. herb has them all; moss has none,
// which makes 3 messages in 2 languages, 6 in all.
TEST_F(TextKeyCheckTest, TablesNameKeysThatEveryTableHas) {
    Write("languages/EN.json", R"({"languageCode": "EN", "tableList": {"herb": "Herb", "herb.one": "{0} herb",
        "herb.other": "{0} herbs", "herb_in_text": "a bunch of herbs", "fair": "The fair",
        "hello": "Hello!", "ask": "Tea?", "yes": "Yes"}})");
    Write("languages/RU.json", R"({"languageCode": "RU", "tableList": {"herb": "Трава", "herb.one": "{0} трава",
        "herb.few": "{0} травы", "herb.many": "{0} трав", "herb_in_text": "трава",
        "fair": "Ярмарка",
        "hello": "Привет!", "ask": "Чаю?", "yes": "Да"}})");
    Write("tables/Items.json", R"({"class": "ItemDatabase", "entries": [ { "id": 1, "name": "herb" },
        { "id": 2, "name": "moss" } ]})");
    Write("tables/Quests.json", R"({"class": "QuestDatabase", "entries": [
        { "id": 1, "name": "q_fair", "Title": "fair", "Description": "fair_desc" },
        { "id": 2, "name": "q_quiet", "Title": "fair" } ]})");
    // Keys come from both ways of writing a conversation. In a script line the key is what follows
    // "-: ", and in a node graph it is the text of a phrase or of an answer. The message says
    // which of the two it was.
    Write("tables/Conversations.json", R"({"class": "ConversationDatabase", "entries": [
        { "id": 1, "name": "hello", "graph": { "script": ["-: hello", "-: bye"] } },
        { "id": 2, "name": "tea", "graph": { "nodes": [
          { "class": "BeginConversationNode", "links": { "exit": ["ask"] } },
          { "class": "QuestionNode", "name": "ask", "phrase": { "text": "ask" },
            "answers": [ { "text": "yes" }, { "text": "no" } ], "links": { "answer 0": ["end"], "answer 1": ["end"] } },
          { "class": "EndConversationNode", "name": "end" } ] } } ]})");
    std::vector<std::string> messages;
    TextKeyCheck check(assets, [&](const std::string& m) { messages.push_back(m); });
    // Both language files hold matching keys and the right plural forms, so this step adds nothing
    // and the expected list starts with the items.
    check.CheckTables();
    // Tables are loaded by a path without an extension, while the messages name the .json file.
    for (const char* table : {"tables/Items", "tables/Quests", "tables/Conversations"})
        check.CheckTable(*assets.Load(table, Engine::Asset::StaticType()));
    // A quest without a description names no key; each missing key is reported once for each language.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "tables/Items.json: moss: the text key \"moss\" is missing in languages/EN.json",
                            "tables/Items.json: moss: the text key \"moss\" is missing in languages/RU.json",
                            "tables/Items.json: moss: the counted text \"moss\" (moss.one) is missing in "
                            "languages/EN.json",
                            "tables/Items.json: moss: the counted text \"moss\" (moss.one) is missing in "
                            "languages/RU.json",
                            "tables/Items.json: moss: the text key \"moss_in_text\" is missing in languages/EN.json",
                            "tables/Items.json: moss: the text key \"moss_in_text\" is missing in languages/RU.json",
                            "tables/Quests.json: q_fair.Description: the text key \"fair_desc\" is missing in "
                            "languages/EN.json",
                            "tables/Quests.json: q_fair.Description: the text key \"fair_desc\" is missing in "
                            "languages/RU.json",
                            "tables/Conversations.json: hello (a phrase): the text key \"bye\" is missing in "
                            "languages/EN.json",
                            "tables/Conversations.json: hello (a phrase): the text key \"bye\" is missing in "
                            "languages/RU.json",
                            "tables/Conversations.json: tea (an answer): the text key \"no\" is missing in "
                            "languages/EN.json",
                            "tables/Conversations.json: tea (an answer): the text key \"no\" is missing in "
                            "languages/RU.json",
                        }));
}

}  // namespace
}  // namespace Dravik
