/*
 * Checks that OnLevelReached turns true when the player is at the chosen level and holds that
 * level's experience, and then stays true. Each case sets the level, starts a fresh condition,
 * adds experience and takes one point away again.
 */
#include "items/levels/OnLevelReached.h"

#include <gtest/gtest.h>

#include "PlayerItemsFixture.h"
#include "items/levels/PlayerExperience.h"

namespace ItemsTesting {
namespace {

class OnLevelReachedTest : public PlayerItemsFixture {};

TEST_F(OnLevelReachedTest, TurnsTrueWhenTheLevelsExperienceIsGathered) {
    // The level stays where the test puts it: the table does not level the player up.
    Dravik::PlayerItems::OnGlobalItemsUpdate.RemoveAll(Engine::Key(Dravik::PlayerExperience::Instance()));
    const double needed = Dravik::PlayerExperience::ExpAtLevel(3);
    // Keeps needed - 1 above zero, so the first case still adds something.
    ASSERT_GT(needed, 1);
    struct Case {
        int32_t level;
        double gained;
        bool isTrue;
    } cases[] = {{3, needed - 1, false}, {3, needed, true}, {4, needed, false}, {2, needed, false}};
    for (const Case& c : cases) {
        // Experience left over from the case before would otherwise count towards this one.
        items->RemoveItem(Exp, items->ItemCount(Exp));
        owner->level(c.level);
        Dravik::OnLevelReached condition;
        condition.AtLevel = 3;
        condition.Init();
        EXPECT_FALSE(condition.IsTrue()) << "not asked when it starts";
        items->AddItem(Exp, c.gained);
        EXPECT_EQ(condition.IsTrue(), c.isTrue) << c.level << " " << c.gained;
        // Leaves needed - 1 in the second case, too little to turn true, yet the result holds.
        items->RemoveItem(Exp, 1);
        EXPECT_EQ(condition.IsTrue(), c.isTrue) << "it never turns false by itself";
        condition.DeInit();
    }
}

}  // namespace
}  // namespace ItemsTesting
