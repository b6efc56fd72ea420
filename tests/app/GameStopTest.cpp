// What a stop of the game leaves behind for a start in the same process.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "town/GameCamera.h"

namespace Dravik {
namespace {

TEST(GameStop, TheNextStartFindsNoCameraRestrictionsOfObjectsThatAreGone) {
    using R = GameCamera::Restrictions;
    std::vector<std::string> warnings;
    const int sink = Engine::Log::AddSink([&warnings](Engine::LogLevel level, std::string_view text) {
        if (level != Engine::LogLevel::Info) warnings.emplace_back(text);
    });
    Engine::Log::SetQuiet(true);

    // A lesson cut short by quitting never lifts its restriction.
    Engine::Node* lesson = Engine::World::Main().CreateScene("town").CreateRoot("Lesson");
    GameCamera::Block(lesson, R::Clicks | R::Move);
    GameCamera::Allow(lesson, R::Move, {});
    Engine::World::Main().Clear();
    Game::Stop();

    Engine::Node* next = Engine::World::Main().CreateScene("town").CreateRoot("Next lesson");
    GameCamera::Block(next, R::UI);
    EXPECT_EQ(GameCamera::GetRestrictions(), R::UI);
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    GameCamera::Unblock(next);
    Engine::World::Main().Clear();
    Engine::Log::RemoveSink(sink);
    Engine::Log::SetQuiet(false);
}

}  // namespace
}  // namespace Dravik
