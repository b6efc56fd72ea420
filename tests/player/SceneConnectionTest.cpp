// The scene graph: the shortest chain of scenes, both ways along each connection.
#include <gtest/gtest.h>

#include "player/scenes/SceneConnectionSettings.h"

namespace {

using Dravik::SceneConnectionSettings;

TEST(SceneConnectionTest, TheShortestChainIsFound) {
    SceneConnectionSettings graph;
    graph.connections = {{"P", "Q"}, {"Q", "R"}, {"R", "S"}, {"P", "S"}, {"X", "Y"}};
    struct Case {
        const char* from;
        const char* to;
        std::optional<std::vector<std::string>> path;
    };
    // Between chains of one length, each level is taken from its last entry and the connections from the last.
    const std::vector<Case> cases{{"P", "R", std::vector<std::string>{"Q", "R"}},
                                  {"R", "P", std::vector<std::string>{"Q", "P"}},
                                  {"P", "Q", std::vector<std::string>{"Q"}},
                                  {"Q", "S", std::vector<std::string>{"P", "S"}},
                                  {"P", "Y", std::nullopt},
                                  {"P", "P", std::nullopt},
                                  {"", "P", std::nullopt}};
    for (const auto& c : cases) {
        const auto path = graph.FindPath(c.from, c.to);
        if (!c.path) {
            EXPECT_FALSE(path) << c.from << "-" << c.to;
            continue;
        }
        ASSERT_TRUE(path) << c.from << "-" << c.to;
        EXPECT_EQ(path->Scenes, *c.path) << c.from << "-" << c.to;
    }
}

}  // namespace
