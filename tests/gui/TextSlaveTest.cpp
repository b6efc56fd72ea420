/*
 * Tests a component that copies one text into another through a mask, optionally multiplying the
 * number found in it. The first test calls Formatted directly on a bare object, and the second
 * lets a slave in a scene follow its master over updates.
 */
#include "gui/fonts/TextSlave.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace Dravik {
namespace {

TEST(TextSlaveTest, TheMaskCarriesTheMasterTextOrItsNumberScaled) {
    TextSlave slave;
    struct Case {
        const char* mask;
        bool scale;
        float by;
        const char* master;
        const char* written;
    } cases[] = {
        {"{0}", true, 1.5f, "1 200 coins", "1800"},
        {"{0}", true, 1.5f, "coins", "0"},
        {"{0}", true, 2, "99999999999", "0"},  // past 32 bits
        {"{0}", true, 0.5f, "5", "2"},         // halves to even
        {"was {0}, now {0}", false, 1, "Bread", "was Bread, now Bread"},
    };
    for (const Case& c : cases) {
        slave.mask = c.mask;
        slave.useMultiplicator = c.scale;
        slave.multiplicator = c.by;
        EXPECT_EQ(slave.Formatted(c.master), c.written) << c.master;
    }
}

TEST(TextSlaveTest, TheSlaveFollowsEachChangeOfTheMaster) {
    Engine::Node* root = Engine::World::Main().CreateScene("slave").CreateRoot("Root");
    root->AddComponent<Engine::RectTransform>();
    Engine::Node* a = root->AddChild("Price");
    a->AddComponent<Engine::RectTransform>();
    auto* price = a->AddComponent<Engine::Text>();
    Engine::Node* b = root->AddChild("Old");
    b->AddComponent<Engine::RectTransform>();
    auto* old = b->AddComponent<Engine::Text>();
    auto* slave = root->AddComponent<TextSlave>();
    slave->master = price;
    slave->slave = old;
    slave->mask = "<s>{0}</s>";
    slave->useMultiplicator = true;
    slave->multiplicator = 2;
    price->SetText("$4");
    Engine::World::Main().RunUpdate();
    // The currency sign is dropped before doubling, 4 * 2 = 8, and the tags of the mask stay
    // around the number.
    EXPECT_EQ(old->GetText(), "<s>8</s>");
    price->SetText("$5");
    Engine::World::Main().RunUpdate();
    EXPECT_EQ(old->GetText(), "<s>10</s>");
    // The main world is shared between tests, so the scene made here is cleared away.
    Engine::World::Main().Clear();
}

}  // namespace
}  // namespace Dravik
