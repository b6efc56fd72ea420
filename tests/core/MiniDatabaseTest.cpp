/*
 * Defines a small record table and three settings classes, then checks how they are found, filled
 * and created on demand. The table is a scene component: its fields are read from JSON while its
 * node is inactive, and activating the node makes it the shared instance. The settings classes
 * differ in their marker, which decides whether asking for the instance succeeds, throws or gives
 * null.
 */
#include "core/config/MiniDatabase.h"

#include "ConfigFixture.h"
#include "base/Describe.h"
#include "core/config/Settings.h"
#include "engine/scene/World.h"

namespace Dravik {

struct ButtonStyle : MiniDatabaseSettings {
    DESCRIBED_STRUCT(ButtonStyle)

public:
    std::string sprite;
};

class ButtonStyles : public TypedMiniDatabase<ButtonStyle> {
    DESCRIBED(ButtonStyles, MiniDatabase)
};

class SceneLinks : public Vorsel::Settings<SceneLinks> {
    DESCRIBED(SceneLinks, Engine::Asset)

public:
    static inline const Vorsel::SettingsAttribute kSettings{Vorsel::SettingsUsage::RuntimeProject, "Scenes"};
    std::string first = "town";
};

// Carries the editor marker, so asking for its instance here throws.
class EditorOnly : public Vorsel::Settings<EditorOnly> {
    DESCRIBED(EditorOnly, Engine::Asset)

public:
    static inline const Vorsel::SettingsAttribute kSettings{Vorsel::SettingsUsage::EditorUser, "Tools"};
};

// Has no kSettings marker at all, which leads to a null instance rather than an exception.
class Unmarked : public Vorsel::Settings<Unmarked> {
    DESCRIBED(Unmarked, Engine::Asset)
};

DESCRIBE(ButtonStyle)
DESCRIBE(ButtonStyles)
DESCRIBE(SceneLinks)
DESCRIBE(EditorOnly)
DESCRIBE(Unmarked)
void ButtonStyle::Describe(Engine::Type<ButtonStyle>& type) {
    DescribeRecord(type);
    type.Field("sprite", &ButtonStyle::sprite);
}
void ButtonStyles::Describe(Engine::Type<ButtonStyles>& type) { DescribeTable(type); }
void SceneLinks::Describe(Engine::Type<SceneLinks>& type) { type.Field("first", &SceneLinks::first); }
void EditorOnly::Describe(Engine::Type<EditorOnly>&) {}
void Unmarked::Describe(Engine::Type<Unmarked>&) {}

namespace {

using MiniDatabaseTest = Testing::ConfigFixture;

TEST_F(MiniDatabaseTest, OrdersRecordsByIdAndTheEarlierOfTwoWins) {
    EXPECT_EQ(ButtonStyles::Instance(), nullptr);
    auto& scene = Engine::World::Main().CreateScene("ui");
    Engine::Node* node = scene.CreateRoot("Styles");
    // Keeps the component from becoming active before its records are read.
    node->SetActive(false);
    auto* table = node->AddComponent<ButtonStyles>();
    Engine::LoadContext context;
    // Green and amber share index 2 and nothing has index 1, so the table has both a duplicate and
    // a gap.
    Engine::ReadFields(*table, *Engine::JsonObject::FromJson(R"({"maxID": 3, "AllSettings": [
                           {"Name": "green", "Index": 2, "sprite": "button_green"},
                           {"Name": "blue", "Index": 0}, {"Name": "amber", "Index": 2}]})"),
                       context);
    ASSERT_FALSE(context.HasErrors());
    node->SetActive(true);
    EXPECT_EQ(ButtonStyles::Instance(), table);
    EXPECT_EQ(MiniDatabase::GetInstance(ButtonStyles::StaticType()), table);
    // Green comes first in the file and wins the index, while amber stays reachable by name. Gaps
    // and indices out of range give null.
    EXPECT_EQ((*table)[2]->Name, "green");
    EXPECT_EQ((*table)[1], nullptr);
    EXPECT_EQ((*table)[-1], nullptr);
    EXPECT_EQ((*table)[4], nullptr);
    EXPECT_EQ((*table)["amber"]->Index, 2);
    const ButtonStyle fresh = table->CreateNew();
    // The new record takes the stored maximum of 3 plus one, and the table's maximum moves up with
    // it.
    EXPECT_EQ(fresh.Index, 4);
    EXPECT_EQ(fresh.Name, "new ButtonStyle");
    EXPECT_EQ(table->MaxID(), 4);
    Engine::World::Main().Clear();
}

TEST_F(MiniDatabaseTest, SettingsLoadByMarkerOrStartFresh) {
    EXPECT_EQ(SceneLinks::Instance()->first, "town");  // no file: a fresh instance
    // Both calls must return the same pointer, so the fresh instance is kept.
    EXPECT_EQ(SceneLinks::Instance(), SceneLinks::Instance());
    EXPECT_EQ(SceneLinks::kSettings.displayPath, "Project/Scenes");
    EXPECT_THROW(EditorOnly::Instance(), std::logic_error);
    Engine::Log::SetQuiet(true);
    EXPECT_EQ(Unmarked::Instance(), nullptr);
    Engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace Dravik
