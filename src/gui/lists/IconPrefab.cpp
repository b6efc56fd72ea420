/*
 * Fills an icon entry with a sprite, a caption and a normal or grey look. The `Init` overloads for
 * colours and labelled icons end in the virtual one taking sprite and text, which marks the entry
 * filled and hides the panel of an empty caption. Enabling shows the panel again, so an entry
 * should be enabled before it is filled. With `UseAnimDelay`, enabling also starts `Appear`, which
 * holds the animator still and plays the sound after the delay.
 */
#include "gui/lists/IconPrefab.h"

#include "base/Describe.h"
#include "core/interfaces/QueryInterfaces.h"
#include "core/requests/AudioController.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/sprites/Atlas.h"
#include "gui/lists/GUIItemAnimDelay.h"
#include "visuals/materials/Materials.h"

namespace Dravik {

DESCRIBE(IconPrefab)

namespace {

Engine::SpriteHandle HandleOf(const Engine::Sprite* sprite) {
    // A sprite is addressed as atlas name, slash, sprite name; one without an atlas gives an empty
    // handle.
    if (!sprite || !sprite->atlas) return {};
    return Engine::SpriteHandle(sprite->atlas->Name() + "/" + sprite->name);
}

}  // namespace

void IconPrefab::Describe(Engine::Type<IconPrefab>& type) {
    type.Field("Image", &IconPrefab::Image);
    type.Field("Text", &IconPrefab::Text);
    type.Field("TextPanel", &IconPrefab::TextPanel);
    type.Field("UseAnimDelay", &IconPrefab::UseAnimDelay);
    type.Field("ItemAnim", &IconPrefab::ItemAnim);
    type.Field("defaultMaterial", &IconPrefab::defaultMaterial);
    type.Field("_active", &IconPrefab::_active);
    type.Method("SetAnimSpeed", &IconPrefab::SetAnimSpeed);
}

void IconPrefab::OnCreate() {
    if (!TextPanel && Text) TextPanel = Engine::Ref<Engine::Node>(&Text->GetNode());
    // `SetActive` is called directly because `Active` returns early when the value equals
    // `_active`, and the starting look would not be applied.
    SetActive(_active);
}

void IconPrefab::OnEnable() {
    if (UseAnimDelay) StartRoutine(Appear());
    if (Engine::Node* panel = TextPanel.Get()) panel->SetActive(true);
}

Engine::Routine IconPrefab::Appear() {
    SetAnimSpeed(0);
    co_await Engine::NextFrame();
    co_await Engine::Seconds(GUIItemAnimDelay::GetDelayForIndex(index));
    SetAnimSpeed(1);
    if (!SoundOnAppear.empty()) AudioController::Play(SoundOnAppear, 1);
}

void IconPrefab::Init(bool playSound) {
    if (playSound)
        GUIItem::Init();
    else
        isInitialized = true;
}

// With the staggered appearance the sound waits for the delay, and no event is raised.
void IconPrefab::Init(const Engine::SpriteHandle& sprite, const std::string& text, bool useFontColorSettings) {
    Init(!UseAnimDelay);
    SetImage(sprite);
    Engine::Text* caption = Text.Get();
    if (!caption) return;
    if (!text.empty()) {
        caption->SetText(text);
        if (useFontColorSettings) ExtendedChangeColor(StandartColor(), caption);
    } else if (Engine::Node* panel = TextPanel.Get()) {
        panel->SetActive(false);
    }
}

void IconPrefab::Init(const Engine::SpriteHandle& sprite, const Engine::Color& color, const std::string& text,
                      bool useFontColorSettings) {
    // False keeps the standard colour from being applied before the given one.
    Init(sprite, text, false);
    if (useFontColorSettings) ExtendedChangeColor(color, Text.Get());
}

void IconPrefab::Init(const ILabeledIcon* icon, bool isActive, bool useFontColorSettings) {
    if (icon)
        Init(HandleOf(icon->Icon()), icon->Label(), useFontColorSettings);
    else
        Init(Engine::SpriteHandle(), "?", false);
    Active(isActive);
}

void IconPrefab::SetImage(const Engine::SpriteHandle& sprite) {
    if (Engine::Ui::Image* image = Image.Get()) image->SetSprite(sprite);
}

void IconPrefab::SetAnimSpeed(float speed) {
    if (Engine::Animator* animator = ItemAnim.Get()) animator->speed = speed;
}

void IconPrefab::Active(bool value) {
    if (value == _active) return;
    // An override of `SetActive` still sees the old state through `Active()`, as `_active` changes
    // only afterwards.
    SetActive(value);
    _active = value;
}

void IconPrefab::SetActive(bool isActive) {
    Engine::Ui::Image* image = Image.Get();
    // The image's own material is fetched before a grey one is set; otherwise the grey one could
    // be remembered as its own.
    const std::shared_ptr<Engine::Material> own = DefaultMaterial();
    if (!image || !own) return;
    image->SetMaterial(isActive ? own : Materials::Get(MaterialType::Grayscale));
}

std::shared_ptr<Engine::Material> IconPrefab::DefaultMaterial() {
    if (!defaultMaterial)
        if (const Engine::Ui::Image* image = Image.Get()) defaultMaterial = image->SharedMaterial();
    return defaultMaterial;
}

int IconPrefab::TextSize() const {
    const Engine::Text* caption = Text.Get();
    return caption ? Engine::RoundToInt<int>(caption->FontSize()) : 0;
}

void IconPrefab::TextSize(int value) {
    Engine::Text* caption = Text.Get();
    // Sizes are compared after rounding, so setting 18 on a caption of size 18.4 changes nothing.
    if (caption && TextSize() != value) caption->SetFontSize(static_cast<float>(value));
}

void IconPrefab::DataContext(const std::any& data) {
    dataContext = data;
    ApplyDataContext(data);
}

void IconPrefab::ApplyDataContext(const std::any& data) {
    // The cast matches the exact stored type: a shared pointer to a non-const `ILabeledIcon` is
    // ignored, while a null pointer of the right type shows the caption "?".
    if (const auto* icon = std::any_cast<std::shared_ptr<const ILabeledIcon>>(&data))
        Init(icon->get(), true, false);
    else if (const auto* sprite = std::any_cast<Engine::SpriteHandle>(&data))
        Init(*sprite, "", false);
}

}  // namespace Dravik
