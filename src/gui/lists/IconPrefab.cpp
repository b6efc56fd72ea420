#include "gui/lists/IconPrefab.h"

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(IconPrefab)

void IconPrefab::Describe(Engine::Type<IconPrefab>& type) {
    type.Field("Image", &IconPrefab::Image);
    type.Field("Text", &IconPrefab::Text);
    type.Field("TextPanel", &IconPrefab::TextPanel);
}

void IconPrefab::OnCreate() {
    if (!TextPanel && Text) TextPanel = Engine::Ref<Engine::Node>(&Text->GetNode());
}

void IconPrefab::OnEnable() {
    if (Engine::Node* panel = TextPanel.Get()) panel->SetActive(true);
}

void IconPrefab::Init(const Engine::SpriteHandle& sprite, const std::string& text, bool /*useFontColorSettings*/) {
    GUIItem::Init();
    SetImage(sprite);
    if (Engine::Text* caption = Text.Get()) {
        if (!text.empty())
            caption->SetText(text);
        else if (Engine::Node* panel = TextPanel.Get())
            panel->SetActive(false);
    }
}

void IconPrefab::SetImage(const Engine::SpriteHandle& sprite) {
    if (Engine::Ui::Image* image = Image.Get()) image->SetSprite(sprite);
}

void IconPrefab::DataContext(const std::any& data) {
    dataContext = data;
    ApplyDataContext(data);
}

void IconPrefab::ApplyDataContext(const std::any& data) {
    if (const auto* sprite = std::any_cast<Engine::SpriteHandle>(&data)) Init(*sprite, "", false);
}

}  // namespace Dravik
