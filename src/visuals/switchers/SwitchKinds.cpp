/*
 * Writes the look of a mode onto its targets: an item holds a target and a value, and Apply puts
 * the one on the other. Objects and components read isDefault and switch off when it is true; the
 * other kinds write their stored value either way. GetTypedDefaults makes the items that undo a
 * mode: one joint item for all listed objects or components, and for sprites and colours an item
 * holding what the target shows at that moment. Targets held as a plain Component are sorted out
 * by dynamic_cast on every Apply.
 */
#include "visuals/switchers/SwitchKinds.h"

#include <algorithm>

#include "base/Describe.h"
#include "core_ext/localization/UILocale.h"
#include "engine/render/Material.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Dravik {

DESCRIBE(SwitchObjects)
DESCRIBE(SwitchComponents)
DESCRIBE(SwitchLocale)
DESCRIBE(SwitchUILocale)
DESCRIBE(SwitchSprite)
DESCRIBE(SwitchColor)
DESCRIBE(SwitchMaterial)
DESCRIBE(SwitchMaterials)

void SwitchObjects::Describe(Engine::Type<SwitchObjects>& type) { type.Field("Objects", &SwitchObjects::Objects); }

// Stored data spells the key with a Cyrillic capital Es first.
void SwitchComponents::Describe(Engine::Type<SwitchComponents>& type) {
    // The escape looks like a Latin C but is another character, so a key typed plainly would be a
    // different name and miss the stored list.
    type.Field("\u0421omponents", &SwitchComponents::Components);
}

void SwitchLocale::Describe(Engine::Type<SwitchLocale>& type) {
    type.Field("Text", &SwitchLocale::Text);
    type.Field("Tag", &SwitchLocale::Tag);
}

void SwitchUILocale::Describe(Engine::Type<SwitchUILocale>& type) {
    type.Field("Component", &SwitchUILocale::Component);
    type.Field("Tag", &SwitchUILocale::Tag);
}

void SwitchSprite::Describe(Engine::Type<SwitchSprite>& type) {
    type.Field("Image", &SwitchSprite::Image);
    type.Field("Sprite", &SwitchSprite::Sprite);
}

void SwitchColor::Describe(Engine::Type<SwitchColor>& type) {
    type.Field("Graphic", &SwitchColor::Graphic);
    type.Field("Color", &SwitchColor::Color);
}

void SwitchMaterial::Describe(Engine::Type<SwitchMaterial>& type) {
    type.Field("Graphic", &SwitchMaterial::Graphic);
    type.Field("Material", &SwitchMaterial::Material);
}

void SwitchMaterials::Describe(Engine::Type<SwitchMaterials>& type) {
    type.Field("Parent", &SwitchMaterials::Parent);
    type.Field("Material", &SwitchMaterials::Material);
}

namespace {
// Every distinct present element of all lists, in order of first appearance.
template <typename R, typename T, typename Member>
std::vector<R> Union(const std::vector<const T*>& allData, Member member) {
    // The lists {A, B} and {null, B, C} give A, B, C. The search through the result is linear,
    // which suits the short lists of a switcher.
    std::vector<R> out;
    for (const T* item : allData)
        for (const R& element : item->*member)
            if (element && std::find(out.begin(), out.end(), element) == out.end()) out.push_back(element);
    return out;
}
}  // namespace

// An object listed by two modes is also in the default item, so the default has to be applied
// before the mode: the other way round it would hide what the mode has just shown.
void SwitchObjects::Apply(bool isDefault) {
    for (auto it = Objects.rbegin(); it != Objects.rend(); ++it)
        if (*it) (*it)->SetActive(!isDefault);
}

std::vector<std::shared_ptr<SwitchObjects>> SwitchObjects::GetTypedDefaults(
    const std::vector<const SwitchObjects*>& allData) const {
    // One item covers the whole group, built from allData alone; this object's own list counts
    // only if it is among them.
    auto made = std::make_shared<SwitchObjects>();
    made->Objects = Union<Engine::Ref<Engine::Node>>(allData, &SwitchObjects::Objects);
    return {made};
}

void SwitchComponents::Apply(bool isDefault) {
    for (auto& component : Components)
        if (component) component->SetEnabled(!isDefault);
}

std::vector<std::shared_ptr<SwitchComponents>> SwitchComponents::GetTypedDefaults(
    const std::vector<const SwitchComponents*>& allData) const {
    auto made = std::make_shared<SwitchComponents>();
    made->Components = Union<Engine::Ref<Engine::Component>>(allData, &SwitchComponents::Components);
    return {made};
}

// The text is looked up from the tag on each call, so applying the same item again picks up a
// changed text.
void SwitchLocale::Apply(bool) {
    if (Text) Text->SetText(Tag.Text());
}

// Hands over the key itself, where SwitchLocale hands over the finished text.
void SwitchUILocale::Apply(bool) {
    if (Component) Component->LocaleTag(Tag);
}

// A cast of a null target gives null in both branches, so an unset Image needs no test of its own.
void SwitchSprite::Apply(bool) {
    if (auto* renderer = dynamic_cast<Engine::SpriteRenderer*>(Image.Get())) {
        renderer->SetSprite(Sprite);
    } else if (auto* image = dynamic_cast<Engine::Ui::Image*>(Image.Get())) {
        image->SetSprite(Sprite);
    }
}

std::vector<std::shared_ptr<SwitchSprite>> SwitchSprite::GetTypedDefaults(
    const std::vector<const SwitchSprite*>& allData) const {
    // The first function matches items by target alone, whatever their sprites; the second reads
    // the sprite off the live target. Defaults therefore have to be made before a mode is applied,
    // or they would keep that mode's sprite as the one to return to.
    return GenerateDefaults(
        allData, [](const SwitchSprite& made, const SwitchSprite& item) { return made.Image == item.Image; },
        [](const SwitchSprite& item) {
            auto made = std::make_shared<SwitchSprite>();
            made->Image = item.Image;
            if (auto* renderer = dynamic_cast<Engine::SpriteRenderer*>(item.Image.Get())) {
                made->Sprite = renderer->GetSprite();
            } else if (auto* image = dynamic_cast<Engine::Ui::Image*>(item.Image.Get())) {
                made->Sprite = image->GetSprite();
            }
            return made;
        });
}

void SwitchColor::Apply(bool) {
    if (auto* renderer = dynamic_cast<Engine::SpriteRenderer*>(Graphic.Get())) {
        renderer->SetColor(Color);
    } else if (auto* graphic = dynamic_cast<Engine::Graphic*>(Graphic.Get())) {
        graphic->SetColor(Color);
    }
}

Engine::Color SwitchColor::Current() const {
    if (auto* renderer = dynamic_cast<Engine::SpriteRenderer*>(Graphic.Get())) return renderer->GetColor();
    if (auto* graphic = dynamic_cast<Engine::Graphic*>(Graphic.Get())) return graphic->Color();
    return {};
}

std::vector<std::shared_ptr<SwitchColor>> SwitchColor::GetTypedDefaults(
    const std::vector<const SwitchColor*>& allData) const {
    return GenerateDefaults(
        allData, [](const SwitchColor& made, const SwitchColor& item) { return made.Graphic == item.Graphic; },
        [](const SwitchColor& item) {
            auto made = std::make_shared<SwitchColor>();
            made->Graphic = item.Graphic;
            made->Color = item.Current();
            return made;
        });
}

// Compares the squared distance over all four channels, so colours less than about 0.00001 apart
// count as equal. One channel off by 0.001 gives 0.000001, which is above the limit and counts as
// different.
bool SwitchColor::TypedEquals(const SwitchColor& other) const {
    const float dr = Color.r - other.Color.r, dg = Color.g - other.Color.g, db = Color.b - other.Color.b,
                da = Color.a - other.Color.a;
    return Graphic == other.Graphic && dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// An empty Material is passed on as it is, not skipped.
void SwitchMaterial::Apply(bool) {
    if (auto* renderer = dynamic_cast<Engine::SpriteRenderer*>(Graphic.Get())) {
        renderer->SetMaterial(Material);
    } else if (auto* graphic = dynamic_cast<Engine::Graphic*>(Graphic.Get())) {
        graphic->SetMaterial(Material);
    }
}

// The subtree is searched anew on each call, so children added since the last one are included.
// Disabled renderers and graphics are passed over and keep their material, even if they are
// enabled later.
void SwitchMaterials::Apply(bool) {
    if (!Parent) return;
    std::vector<Engine::SpriteRenderer*> renderers;
    Parent->GetComponentsInChildren(renderers);
    for (auto* renderer : renderers)
        if (renderer->Component::Enabled()) renderer->SetMaterial(Material);
    std::vector<Engine::Graphic*> graphics;
    Parent->GetComponentsInChildren(graphics);
    for (auto* graphic : graphics)
        if (graphic->Enabled()) graphic->SetMaterial(Material);
}

}  // namespace Dravik
