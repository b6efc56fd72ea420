#include "engine/ui/GraphicRaycaster.h"

#include "UiFixture.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {

class GraphicRaycasterTest : public UiScene {
protected:
    // A tenth of the reference: one pixel is ten canvas units.
    static constexpr IVec2 kScreen{108, 192};

    std::vector<std::string> HitsAt(Vec2 screen) {
        Canvas::PrepareAll(kScreen);
        PointerEventData data;
        data.position = screen;
        std::vector<RaycastResult> results;
        EventSystem::Current()->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const auto& r : results) names.push_back(r.node->Name());
        return names;
    }
};

TEST_F(GraphicRaycasterTest, FindsTheFrontGraphicsOfItsCanvasAndWhatCoversAButtonTakesItsTaps) {
    Root().AddComponent<GraphicRaycaster>();
    scene->CreateRoot("Events")->AddComponent<EventSystem>();
    RectTransform& button = AddRect(Root(), "Button", {400, 200});
    button.GetNode().AddComponent<Graphic>();
    button.GetNode().AddComponent<Button>();
    AddRect(Root(), "Cover", {400, 200}, {200, 0}).GetNode().AddComponent<Graphic>();
    AddRect(Root(), "Glass", {400, 200}, {-200, 0}).GetNode().AddComponent<Graphic>()->SetRaycastTarget(false);

    // The button spans pixels 34..74 across and 86..106 up; the cover its right half and on to 94.
    EXPECT_EQ(HitsAt({40, 96}), (std::vector<std::string>{"Button"})) << "glass lets rays through";
    EXPECT_EQ(HitsAt({60, 96}), (std::vector<std::string>{"Cover", "Button"})) << "front first";
    EXPECT_TRUE(HitsAt({5, 5}).empty());
    EXPECT_EQ(EventSystem::Current()->PressTargetAt({40, 96}), &button.GetNode());
    EXPECT_EQ(EventSystem::Current()->PressTargetAt({60, 96}), nullptr);

    Root().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_TRUE(HitsAt({40, 96}).empty());
}

}  // namespace
}  // namespace Engine
