#pragma once
// Switching a widget's look between a few named modes.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Math.h"
#include "base/Ref.h"
#include "core_ext/localization/StringLocale.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "engine/scene/Component.h"

namespace Engine {
class Graphic;
class Text;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Dravik {

/// One thing a mode changes when it is applied: objects on or off, a text, a sprite, a colour, a sound. Kinds
/// without a target do nothing.
class ISwitchData : public Engine::Object {
    DESCRIBED(ISwitchData, Engine::Object)

public:
    using List = std::vector<std::shared_ptr<ISwitchData>>;

    /// Applied again by a repeat of the current mode.
    virtual bool AlwaysUpdate() const { return false; }
    /// isDefault: applied as part of the default state, before the mode.
    virtual void Apply(bool isDefault) = 0;
    /// Items for the default state built from the items of every mode; only the kinds of this item are read.
    virtual List GetDefaults(const List& allData) const = 0;
    virtual bool Equals(const ISwitchData* other) const = 0;
};

/// The typed base of every switch kind; T is the kind itself.
template <typename T>
class SwitchData : public ISwitchData {
public:
    List GetDefaults(const List& allData) const override {
        std::vector<const T*> typed;
        for (const auto& item : allData)
            if (const auto* t = dynamic_cast<const T*>(item.get())) typed.push_back(t);
        List out;
        for (auto& made : GetTypedDefaults(typed)) out.push_back(std::move(made));
        return out;
    }
    bool Equals(const ISwitchData* other) const override {
        if (!other) return false;
        if (other == this) return true;
        const auto* typed = dynamic_cast<const T*>(other);
        return typed && TypedEquals(*typed);
    }

protected:
    virtual std::vector<std::shared_ptr<T>> GetTypedDefaults(const std::vector<const T*>& /*allData*/) const {
        return {};
    }
    virtual bool TypedEquals(const T& other) const = 0;

    /// One generated item per item that no earlier generated item duplicates; a null result is left out.
    static std::vector<std::shared_ptr<T>> GenerateDefaults(
        const std::vector<const T*>& allData, const std::function<bool(const T& generated, const T& item)>& isDuplicate,
        const std::function<std::shared_ptr<T>(const T& item)>& generateDefault) {
        std::vector<std::shared_ptr<T>> out;
        for (const T* item : allData) {
            if (!item) continue;
            bool duplicate = false;
            for (const auto& made : out) duplicate = duplicate || isDuplicate(*made, *item);
            if (duplicate) continue;
            if (auto made = generateDefault(*item)) out.push_back(std::move(made));
        }
        return out;
    }
};

/// Switches the look of one object between modes. Each full application applies the default state and then the
/// mode, so a mode lists only what differs from the neutral look. Nothing happens on creation or enabling; an
/// index outside the modes logs a warning and applies nothing.
class ModeSwitcher : public Engine::Component {
    DESCRIBED(ModeSwitcher, Engine::Component)

public:
    /// A mode: its name and the items that make it. The lists beside `Data` are an older layout of the same
    /// items; they are never applied, only turned into items by `ValidateLegacy`.
    struct ObjectArray {
        DESCRIBED_STRUCT(ObjectArray)

    public:
        struct LocaleSwap {
            DESCRIBED_STRUCT(LocaleSwap)

        public:
            Engine::Ref<Engine::Text> Target;
            StringLocale Text;
        };
        struct SpriteSwap {
            DESCRIBED_STRUCT(SpriteSwap)

        public:
            Engine::Ref<Engine::Ui::Image> Target;
            Engine::SpriteHandle Sprite;
        };
        struct ColorSwap {
            DESCRIBED_STRUCT(ColorSwap)

        public:
            Engine::Ref<Engine::Graphic> Target;
            Engine::Color Color;
        };

        /// Applies the items from the last to the first; a soft pass applies only the items that always update.
        void ApplyData(bool isSoft, bool isDefault) const;
        /// Appends the older lists to `Data` as items (a null entry stays a null item and is logged) and drops
        /// them; true when any list was there to convert.
        bool ValidateLegacy();

        std::string ModeName;
        ISwitchData::List Data;
        std::optional<std::vector<Engine::Ref<Engine::Node>>> Objects;
        std::optional<std::vector<std::optional<LocaleSwap>>> Locale;
        std::optional<std::vector<std::optional<SpriteSwap>>> Sprites;
        std::optional<std::vector<std::optional<ColorSwap>>> Colors;
    };

    int Mode() const { return mode; }
    /// A repeat of the current index is a soft refresh; the event is raised in every case.
    void Mode(int value);
    /// False, and nothing changes, when no mode has the name.
    bool SetMode(const std::string& modeName);
    int ModeIndex(const std::string& modeName) const;
    /// Forgets the current mode, so that the next assignment applies in full.
    void ResetMode() { mode = -1; }
    void Refresh(bool isSoft);
    int Count() const { return static_cast<int>(ModeObjects.size()); }

    Engine::Event<int> OnSetMode;
    std::vector<ObjectArray> ModeObjects;
    ObjectArray DefaultState;

private:
    int mode = 0;
};

}  // namespace Dravik
