#pragma once
// The switch items that change what is drawn: objects and components on or off, texts, sprites, colours and
// materials. Each does nothing without its target and leaves a target of a kind it does not handle alone.
#include <memory>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Ref.h"
#include "core_ext/localization/StringLocale.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "visuals/switchers/ModeSwitcher.h"

namespace Engine {
class Material;
class Text;
}  // namespace Engine

namespace Dravik {

class UILocale;

/// Shows its objects in a mode and hides them as default, so that each mode shows exactly its own.
class SwitchObjects : public SwitchData<SwitchObjects> {
    DESCRIBED(SwitchObjects, ISwitchData)

public:
    void Apply(bool isDefault) override;

    std::vector<Engine::Ref<Engine::Node>> Objects{Engine::Ref<Engine::Node>()};

protected:
    std::vector<std::shared_ptr<SwitchObjects>> GetTypedDefaults(
        const std::vector<const SwitchObjects*>& allData) const override;
    bool TypedEquals(const SwitchObjects& other) const override { return Objects == other.Objects; }
};

/// Enables its components in a mode and disables them as default.
class SwitchComponents : public SwitchData<SwitchComponents> {
    DESCRIBED(SwitchComponents, ISwitchData)

public:
    void Apply(bool isDefault) override;

    std::vector<Engine::Ref<Engine::Component>> Components{Engine::Ref<Engine::Component>()};

protected:
    std::vector<std::shared_ptr<SwitchComponents>> GetTypedDefaults(
        const std::vector<const SwitchComponents*>& allData) const override;
    bool TypedEquals(const SwitchComponents& other) const override { return Components == other.Components; }
};

/// Shows the localized text of a key on a label; re-applied on a repeat, so it follows a language change.
class SwitchLocale : public SwitchData<SwitchLocale> {
    DESCRIBED(SwitchLocale, ISwitchData)

public:
    bool AlwaysUpdate() const override { return true; }
    void Apply(bool isDefault) override;

    Engine::Ref<Engine::Text> Text;
    StringLocale Tag;

protected:
    bool TypedEquals(const SwitchLocale& other) const override {
        return Text == other.Text && Tag.Tag() == other.Tag.Tag();
    }
};

/// Gives a localized label component its key.
class SwitchUILocale : public SwitchData<SwitchUILocale> {
    DESCRIBED(SwitchUILocale, ISwitchData)

public:
    bool AlwaysUpdate() const override { return true; }
    void Apply(bool isDefault) override;

    Engine::Ref<UILocale> Component;
    std::string Tag;

protected:
    bool TypedEquals(const SwitchUILocale& other) const override {
        return Component == other.Component && Tag == other.Tag;
    }
};

/// Puts a sprite on a sprite renderer or an interface image.
class SwitchSprite : public SwitchData<SwitchSprite> {
    DESCRIBED(SwitchSprite, ISwitchData)

public:
    void Apply(bool isDefault) override;

    Engine::Ref<Engine::Component> Image;
    Engine::SpriteHandle Sprite;

protected:
    std::vector<std::shared_ptr<SwitchSprite>> GetTypedDefaults(
        const std::vector<const SwitchSprite*>& allData) const override;
    bool TypedEquals(const SwitchSprite& other) const override {
        return Image == other.Image && Sprite == other.Sprite;
    }
};

/// Tints a sprite renderer or an interface graphic.
class SwitchColor : public SwitchData<SwitchColor> {
    DESCRIBED(SwitchColor, ISwitchData)

public:
    void Apply(bool isDefault) override;
    /// The colour the target shows now; white for a target of another kind.
    Engine::Color Current() const;

    Engine::Ref<Engine::Component> Graphic;
    Engine::Color Color;

protected:
    std::vector<std::shared_ptr<SwitchColor>> GetTypedDefaults(
        const std::vector<const SwitchColor*>& allData) const override;
    bool TypedEquals(const SwitchColor& other) const override;
};

/// Gives a sprite renderer or an interface graphic a material.
class SwitchMaterial : public SwitchData<SwitchMaterial> {
    DESCRIBED(SwitchMaterial, ISwitchData)

public:
    void Apply(bool isDefault) override;

    Engine::Ref<Engine::Component> Graphic;
    std::shared_ptr<Engine::Material> Material;

protected:
    bool TypedEquals(const SwitchMaterial& other) const override {
        return Graphic == other.Graphic && Material == other.Material;
    }
};

/// Gives every active renderer and interface graphic in `Parent` and below a material.
class SwitchMaterials : public SwitchData<SwitchMaterials> {
    DESCRIBED(SwitchMaterials, ISwitchData)

public:
    void Apply(bool isDefault) override;

    Engine::Ref<Engine::Node> Parent;
    std::shared_ptr<Engine::Material> Material;

protected:
    bool TypedEquals(const SwitchMaterials& other) const override {
        return Parent == other.Parent && Material == other.Material;
    }
};

}  // namespace Dravik
