/*
 * Checks the CharacterPrefabs table, which links names and entity definitions to prefab paths, and
 * DisplayCharacter, which looks its path up in the table that is the current instance.
 */
#include "entities/CharacterPrefabs.h"

#include "EntitiesFixture.h"

namespace Dravik::EntitiesTesting {
namespace {

using CharacterPrefabsTest = EntitiesFixture;

TEST_F(CharacterPrefabsTest, LookupsByNameTemplateAndDefinition) {
    EXPECT_EQ(CharacterPrefabs::DisplayCharacter(&Definition(1)).GetPrefab(), nullptr);  // no table yet
    auto* table = scene->CreateRoot("Characters")->AddComponent<CharacterPrefabs>();
    // An empty table still offers "Default".
    EXPECT_EQ(table->GetNamesWithNull(), std::vector<std::string>{"Default"});
    // A row holds a name, a definition, the still prefab and the usual prefab. The two rows share
    // a name to show which one each lookup returns.
    table->Prefabs = {{"Mira", &Definition(1), "chars/mira_still", "chars/mira"},
                      {"Mira", &Definition(2), "chars/mira2_still", "chars/mira2"}};
    EXPECT_EQ(CharacterPrefabs::Instance(), table);
    EXPECT_EQ(*table->GetByName("Mira"), "chars/mira2");                  // the later one
    EXPECT_EQ(table->GetCharacterNamed("Mira")->Entity, &Definition(1));  // the earlier one
    EXPECT_EQ(table->GetFromPrefab("chars/mira2_still"), &Definition(2));
    EXPECT_EQ(table->GetCharacter(&Definition(3)), nullptr);
    EXPECT_EQ(table->GetByName("Tom"), nullptr);

    CharacterPrefabs::DisplayCharacter shown(&Definition(2));
    EXPECT_EQ(*shown.GetPrefab(), "chars/mira2");
    // The flag is read when GetPrefab is called, so changing it later switches the path.
    shown.IsStaticPrefab = true;
    EXPECT_EQ(*shown.GetPrefab(), "chars/mira2_still");
    EXPECT_EQ(CharacterPrefabs::DisplayCharacter().GetPrefab(), nullptr);
}

}  // namespace
}  // namespace Dravik::EntitiesTesting
