/*
 * Opens seven dialogs one after another, draws each into an off-screen target at two sizes and in
 * two languages, and compares the corners of the window and its lines. A screen is a name and a
 * function that opens the dialog, so one loop can show it again for each of the four combinations.
 * The order inside the loop matters: language, dialog, layout, checks, picture, close.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "DialogFixture.h"
#include "core/clock/Clocks.h"
#include "core/requests/Messages.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/cameras/CanvasCamera.h"
#include "platform/Image.h"
#include "platform/Window.h"
#include "platform/graphics/FrameBuffer.h"

namespace Dravik {
namespace {

/// Every kind of dialog at a phone's and a desktop's shape, in both languages: the window stays on screen and its
/// lines inside its panel. With MENDWICK_SCREENSHOTS set the pictures are kept there.
class DialogPicturesTest : public DialogTesting::DialogFixture {
protected:
    std::vector<std::string> Prefabs() const override { return {"dialogs/dialog", "dialogs/presets"}; }

    // The name goes into failure messages and picture names. The function runs four times, so it
    // has to work again after the dialog was closed.
    struct Screen {
        std::string name;
        std::function<void()> show;
    };

    // A braced list can't be deduced through make_shared; the parameter gives it a type and lets
    // elements of different classes stand side by side.
    static std::shared_ptr<DialogList> List(std::initializer_list<std::shared_ptr<DialogElement>> elements) {
        return std::make_shared<DialogList>(elements);
    }
    // The texts are looked up inside the functions, not when this list is built. That is what
    // makes a dialog come out in the language switched to just before it is shown. The first two
    // screens reach the dialog through a payment and a storage request and pass no elements; the
    // others spell out their content.
    std::vector<Screen> Screens() {
        return {
            {"shortage", [] { Payment::Pay(Item(Wood, 3), {}, {}, nullptr, PaymentTag("craft")); }},
            {"storage",
             [this] {
                 GUIController::StorageUpgradeRequested(Barn(), {Item(Wood, 1)}, nullptr,
                                                        [](Storage&, Engine::Node*) {});
             }},
            {"notice",
             [] {
                 GUIController::ShowDialog(Language::Get("dlg_notice_title"),
                                           List({GUIController::AddBackgroundAlt(),
                                                 GUIController::AddTitle(Language::Get("dlg_notice_heading")),
                                                 GUIController::AddTextLabel(Language::Get("dlg_notice_text")),
                                                 GUIController::AddButtonConfirm({}, false)}));
             }},
            {"progress",
             [] {
                 // The clock is read whenever the screen is shown, so the timer's time lies 4000
                 // ahead in each of the four pictures, however long the earlier ones took.
                 GUIController::ShowDialog(
                     Language::Get("dlg_progress_title"),
                     List({GUIController::AddTextLabel(Language::Get("dlg_progress_text")),
                           GUIController::AddStorageProgressbar(50, 60, Engine::SpriteHandle("items/icon_storage")),
                           GUIController::AddTimerProgressbar(
                               Clocks::time() + 4000, 7200, {}, [] {}, Engine::SpriteHandle("items/bread")),
                           GUIController::AddButtonBlue(Language::Get("dlg_close"), {}, false)}));
             }},
            {"video",
             [] {
                 // Three buttons, two of them with an amount of gems, have to fit here, which
                 // makes this a wide case for the button panel.
                 GUIController::ShowDialog(Language::Get("dlg_video_title"),
                                           List({GUIController::AddTextLabel(Language::Get("dlg_video_text")),
                                                 GUIController::AddVideoButton("gallery", Item(Item::GemID(), 2), {}),
                                                 GUIController::AddButtonRed(Language::Get("dlg_no_thanks"), {}, false),
                                                 GUIController::AddButtonDefault(Language::Get("naw_button"), {}, false,
                                                                                 Item(Item::GemID(), 12))}));
             }},
            {"question",
             [] {
                 Messages::ShowDialog(Language::Get("dlg_ask_title"), {}, Language::Get("dlg_ask_text"),
                                      {"", Language::Get("dlg_yes"), Language::Get("dlg_no")});
             }},
            {"input",
             [] {
                 GUIController::ShowDialog(
                     Language::Get("dlg_notice_title"),
                     List({GUIController::AddTextInput(Language::Get("dlg_ask_text"), {}),
                           GUIController::AddButtonRed(Language::Get("await_cancel"), {}, false),
                           GUIController::AddButtonDefault(Language::Get("dlg_yes"), {}, false)}));
             }},
        };
    }
};

// Corner 0 is taken as the lowest x and y and corner 2 as the highest, which holds for rectangles
// that are neither turned nor mirrored. One unit of slack allows for rounding: with the outer edge
// at 0, an inner edge at -0.5 passes and one at -1.5 fails.
bool Inside(Engine::RectTransform& inner, Engine::RectTransform& outer) {
    Engine::Vec3 a[4], b[4];
    inner.WorldCorners(a);
    outer.WorldCorners(b);
    const float slack = 1;
    return a[0].x >= b[0].x - slack && a[0].y >= b[0].y - slack && a[2].x <= b[2].x + slack && a[2].y <= b[2].y + slack;
}

TEST_F(DialogPicturesTest, EveryDialogFitsTheScreenInBothLanguages) {
    // The last argument keeps a driver that is already set in the environment. It must come before
    // the window is created, when the driver is chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    // The hidden window is a local that outlives the renderer declared after it. Its size doesn't
    // limit the pictures, which have targets of their own.
    auto device = Engine::Window::Create({.size = Engine::IVec2(540, 960), .hidden = true}, error);
    ASSERT_NE(device, nullptr) << error;
    Engine::SceneRenderer renderer;
    scene->CreateRoot("Camera")->AddComponent<Engine::CanvasCamera>();
    Language::Init();
    // Null when the variable is unset; the checks then run without reading any pixels back.
    const char* folder = std::getenv("MENDWICK_SCREENSHOTS");
    for (const Screen& screen : Screens()) {
        for (const auto& [size, language] : {std::pair{Engine::IVec2(540, 960), LanguageCode::EN},
                                             std::pair{Engine::IVec2(540, 960), LanguageCode::RU},
                                             std::pair{Engine::IVec2(1280, 720), LanguageCode::EN},
                                             std::pair{Engine::IVec2(1280, 720), LanguageCode::RU}}) {
            // Switched before the dialog opens, because its texts are fetched at that moment.
            Language::SwitchLanguage(language);
            screen.show();
            Frames(10);
            Engine::FrameBuffer target(size.x, size.y);
            // The picture's size reaches the interface through the target, not through the window.
            // The first draw brings it in, the frame after it lets the layout follow, and the
            // second draw and the checks below see the result.
            renderer.Draw(target);
            Frames(1);
            renderer.Draw(target);
            const std::string name = fmt::format("dialog_{}_{}x{}_{}", screen.name, size.x, size.y,
                                                 language == LanguageCode::RU ? "ru" : "en");
            // Without an open dialog the measurements mean nothing, so the test stops here. The
            // checks after it carry on after a failure, so one run can report several misfits.
            ASSERT_TRUE(IsOpen()) << name;
            auto* window = dialog->GetNode().GetComponent<Engine::RectTransform>();
            EXPECT_TRUE(Inside(*window, *gui->GetComponent<Engine::RectTransform>())) << name;
            // Lines of both panels are measured against the window's rectangle. Hidden lines are
            // passed over, as they take no part in what is drawn.
            for (const char* panel : {"Elements", "Buttons"}) {
                Engine::Node* lines = dialog->GetNode().Find(panel);
                for (size_t i = 0; i < lines->ChildCount(); ++i) {
                    if (!lines->Child(i)->ActiveSelf()) continue;
                    EXPECT_TRUE(Inside(*lines->Child(i)->GetComponent<Engine::RectTransform>(), *window))
                        << name << " " << lines->Child(i)->Name();
                }
            }
            if (folder) {
                std::vector<uint8_t> pixels;
                // Pixels are read from the bound target, so this picture's own has to be bound
                // first.
                renderer.Device().BindTarget(&target);
                renderer.Device().ReadPixels({0, 0, size.x, size.y}, pixels);
                Engine::Image{size.x, size.y, pixels}.Save(std::filesystem::path(folder) / (name + ".png"));
            }
            // The next combination then opens a new dialog instead of replacing this one, and two
            // frames let the closing finish.
            dialog->CloseNow();
            Frames(2);
        }
    }
    // The language is shared by the whole process, so it is put back for the tests that follow.
    Language::SwitchLanguage(LanguageCode::EN);
}

}  // namespace
}  // namespace Dravik
