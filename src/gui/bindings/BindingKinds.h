#pragma once
// The concrete binding values: truth values, numbers, texts, sprites, colours, callbacks and arrays.
#include <functional>
#include <memory>
#include <vector>

#include "base/Math.h"
#include "engine/render/sprites/SpriteHandle.h"
#include "gui/bindings/BindingValue.h"

namespace Dravik {

/// A callback without arguments. Two compare equal when they are the same callback object.
using BindingAction = std::shared_ptr<const std::function<void()>>;

namespace BindingDataComponents {

/// A truth value that notifies only when it changes; its faces read 1 or 0 and "true" or "false".
class BDBool : public BindingDataType<bool> {
public:
    using BindingDataType::BindingDataType;
    void Set(bool newValue) override;

protected:
    bool ReadFace(int& out) const override;
    bool ReadFace(float& out) const override;
    bool ReadFace(double& out) const override;
    bool ReadFace(std::string& out) const override;
    bool WriteFace(int in) override;
    bool WriteFace(float in) override;
    bool WriteFace(double in) override;
    bool WriteFace(const std::string& in) override;
};

/// A number that notifies on every set. Its int face truncates toward zero; its text face is the short form,
/// and a text that does not parse as a decimal number is ignored.
class BDNumber : public BindingDataType<double> {
public:
    using BindingDataType::BindingDataType;
    explicit BDNumber(int initial) : BindingDataType(initial) {}
    explicit BDNumber(float initial) : BindingDataType(initial) {}

protected:
    bool ReadFace(int& out) const override;
    bool ReadFace(float& out) const override;
    bool ReadFace(std::string& out) const override;
    bool WriteFace(int in) override;
    bool WriteFace(float in) override;
    bool WriteFace(const std::string& in) override;
};

/// A text that notifies on every set.
class BDString : public BindingDataType<std::string> {
public:
    using BindingDataType::BindingDataType;
};

/// A sprite that notifies on every set; an empty handle is none.
class BDSprite : public BindingDataType<Engine::SpriteHandle> {
public:
    using BindingDataType::BindingDataType;
};

/// A colour, opaque white at first; its 32-bit face clamps each channel and rounds halves to even.
class BDColor : public BindingDataType<Engine::Color> {
public:
    using BindingDataType::BindingDataType;

protected:
    bool ReadFace(Color32& out) const override;
    bool WriteFace(Color32 in) override;
};

/// A callback that notifies only when another callback is set.
class BDAction : public BindingDataType<BindingAction> {
public:
    using BindingDataType::BindingDataType;
    void Set(BindingAction newValue) override;
};

}  // namespace BindingDataComponents

/// An array of untyped elements that notifies on every set.
class BDArray : public BindingDataType<std::vector<std::any>> {
public:
    using BindingDataType::BindingDataType;
};

}  // namespace Dravik
