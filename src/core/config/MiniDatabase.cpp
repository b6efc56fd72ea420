/*
 * Finds a table component by walking the main world's scenes in order, and each scene's roots in
 * order.
 */
#include "core/config/MiniDatabase.h"

#include "base/Describe.h"
#include "engine/scene/World.h"

namespace Dravik {

DESCRIBE(MiniDatabaseSettings)
DESCRIBE(MiniDatabase)

void MiniDatabaseSettings::Describe(Engine::Type<MiniDatabaseSettings>& type) { DescribeRecord(type); }

// Binds nothing itself: a concrete table binds maxID through DescribeTable, along with its
// records.
void MiniDatabase::Describe(Engine::Type<MiniDatabase>&) {}

MiniDatabase* MiniDatabase::GetInstance(const Engine::TypeInfo& type) {
    for (const auto& scene : Engine::World::Main().Scenes()) {
        std::vector<MiniDatabase*> tables;
        for (const auto& root : scene->Roots()) root->GetComponentsInChildren<MiniDatabase>(tables, false);
        for (MiniDatabase* table : tables) {
            // Types are compared by address, so a table of a derived class does not match its
            // base.
            if (&table->GetType() == &type && table->IsAlive()) return table;
        }
    }
    return nullptr;
}

}  // namespace Dravik
