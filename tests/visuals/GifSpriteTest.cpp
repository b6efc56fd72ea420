#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../engine/FrameStepper.h"
#include "engine/ui/RawImage.h"
#include "platform/graphics/Texture.h"
#include "visuals/gif/GifSprite.h"

namespace Dravik {
namespace {

/// A sprite drawing into an image, with frames that the image's texture tells apart, stepped 10 ms a frame.
class GifSpriteTest : public ::testing::Test {
protected:
    GifSprite& Make(const std::vector<float>& delays) {
        Engine::Node& node = frames.NewNode("Banner");
        image = node.AddComponent<Engine::RawImage>();
        auto* sprite = node.AddComponent<GifSprite>();
        sprite->image = Engine::Ref<Engine::RawImage>(image);
        textures.clear();
        std::vector<GifFrame> list;
        for (const float delay : delays) {
            textures.push_back(std::make_shared<Engine::Texture>());
            list.push_back(GifFrame{textures.back(), delay});
        }
        sprite->Textures = std::move(list);
        return *sprite;
    }
    /// The index of the frame on screen, -1 for none.
    int Shown() const {
        for (size_t i = 0; i < textures.size(); ++i)
            if (image->GetTexture() == textures[i]) return static_cast<int>(i);
        return -1;
    }
    /// The frames shown over the next `count` steps, each change once.
    std::vector<int> Watch(int count) {
        std::vector<int> seen;
        for (int i = 0; i < count; ++i) {
            frames.Frames(1);
            if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
        }
        return seen;
    }

    Engine::FrameStepper frames{0.01};
    Engine::RawImage* image = nullptr;
    std::vector<std::shared_ptr<Engine::Texture>> textures;
};

TEST_F(GifSpriteTest, EachFrameStaysForItsOwnDelayStartingFromTheSecond) {
    GifSprite& sprite = Make({0.05f, 0.1f, 0.2f});
    sprite.Play();
    EXPECT_EQ(Shown(), 1) << "the index moves on before a frame shows";
    // frame 1 for 0.1 s, frame 2 for 0.2 s, frame 0 for 0.05 s, then frame 1 again
    std::vector<int> changes;
    int steps = 0;
    for (int last = Shown(); steps < 36; ++steps) {
        frames.Frames(1);
        if (Shown() != last) changes.push_back(steps), last = Shown();
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[0], 10, 1);
    EXPECT_NEAR(changes[1] - changes[0], 20, 1);
    EXPECT_NEAR(changes[2] - changes[1], 5, 1);
}

TEST_F(GifSpriteTest, PlayingTwiceRunsOneLoopAndStopKeepsTheFrameOnScreen) {
    GifSprite& sprite = Make({0.05f, 0.05f, 0.05f, 0.05f});
    sprite.Play();
    sprite.Play();
    EXPECT_EQ(Watch(20), (std::vector<int>{1, 2, 3, 0, 1})) << "one frame per delay, not two";
    // A stop and a new play before the loop noticed: the loop goes on at the same speed.
    sprite.Stop();
    sprite.Play();
    EXPECT_LE(Watch(40).size(), 9u) << "40 steps of 10 ms show 8 frames of 50 ms, 16 at double speed";
    sprite.Stop();
    const int kept = Shown();
    frames.Frames(30);
    EXPECT_EQ(Shown(), kept);
    EXPECT_FALSE(sprite.Playing());
}

TEST_F(GifSpriteTest, WithoutFramesPlayStopsAtOnceAndCanStartAgain) {
    GifSprite& sprite = Make({});
    sprite.Play();
    frames.Frames(1);
    EXPECT_FALSE(sprite.Playing());
    sprite.Textures = std::vector<GifFrame>{GifFrame{std::make_shared<Engine::Texture>(), 0.05f}};
    textures = {sprite.Textures->front().texture};
    sprite.Play();
    frames.Frames(20);
    EXPECT_TRUE(sprite.Playing()) << "a single frame keeps waiting its delay";
    EXPECT_EQ(Shown(), 0);
}

TEST_F(GifSpriteTest, APlayWhileHiddenStartsOnceShownAndAHiddenLoopGoesOnWhenShownAgain) {
    // A window sets its banner up before it opens: the animation must not wait for a second Play.
    GifSprite& sprite = Make({0.05f, 0.05f, 0.05f});
    sprite.GetNode().SetActive(false);
    sprite.Play();
    frames.Frames(10);
    EXPECT_EQ(Shown(), -1) << "nothing runs while hidden";
    sprite.GetNode().SetActive(true);
    EXPECT_EQ(Watch(12), (std::vector<int>{1, 2, 0})) << "it animates once shown";
    sprite.GetNode().SetActive(false);
    sprite.GetNode().SetActive(true);
    EXPECT_GE(Watch(12).size(), 2u) << "shown again, it animates again";
    sprite.Play();
    EXPECT_LE(Watch(40).size(), 9u) << "one loop, not two, after a Play while it runs";
}

}  // namespace
}  // namespace Dravik
