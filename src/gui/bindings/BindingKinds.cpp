/*
 * Defines how the concrete binding values notify and how they look through other types. Reading
 * faces derive a result from the stored value; writing faces convert their input and go through
 * Set, so the notification rule of the kind holds for them too. Truth values and callbacks drop a
 * Set that changes nothing.
 */
#include "gui/bindings/BindingKinds.h"

#include <cmath>
#include <limits>

#include "base/Json.h"
#include "core/helpers/ExSystemObject.h"
#include "core/numbers/DoubleShortened.h"

namespace Dravik::BindingDataComponents {

void BDBool::Set(bool newValue) {
    if (newValue == value) return;
    BindingDataType::Set(newValue);
}

bool BDBool::ReadFace(int& out) const {
    out = value ? 1 : 0;
    return true;
}
bool BDBool::ReadFace(float& out) const {
    out = value ? 1.0f : 0.0f;
    return true;
}
bool BDBool::ReadFace(double& out) const {
    out = value ? 1.0 : 0.0;
    return true;
}
bool BDBool::ReadFace(std::string& out) const {
    out = value ? "true" : "false";
    return true;
}
// Positive means true: 1 and 0.2 in the float face give true, 0 and -1 give false.
bool BDBool::WriteFace(int in) {
    Set(in > 0);
    return true;
}
bool BDBool::WriteFace(float in) {
    Set(in > 0);
    return true;
}
bool BDBool::WriteFace(double in) {
    Set(in > 0);
    return true;
}
bool BDBool::WriteFace(const std::string& in) {
    bool parsed = false;
    // A text that cannot be cast leaves the value alone; the result is true either way, so it does
    // not tell whether the text was taken.
    if (ExSystemObject::TryCast(Engine::JsonValue(in), parsed)) Set(parsed);
    return true;
}

bool BDNumber::ReadFace(int& out) const {
    // 2.9 reads as 2 and -2.9 as -2. A number beyond the int range is saturated, as a plain cast
    // would be undefined.
    out = Engine::SaturatingCast<int>(std::trunc(value));
    return true;
}
bool BDNumber::ReadFace(float& out) const {
    out = static_cast<float>(value);
    return true;
}
bool BDNumber::ReadFace(std::string& out) const {
    out = _DoubleShortenedHelper::ToStringShortened(value);
    return true;
}
bool BDNumber::WriteFace(int in) {
    Set(in);
    return true;
}
bool BDNumber::WriteFace(float in) {
    Set(in);
    return true;
}
bool BDNumber::WriteFace(const std::string& in) {
    // Parsed in the invariant format, whatever the player's locale.
    char* end = nullptr;
    const double parsed = std::strtod(in.c_str(), &end);
    // The whole text must be a finite number: "12" is set, while "12abc" and "inf" are ignored.
    // The empty text needs its own test, because its parse ends at its end.
    if (in.empty() || end != in.c_str() + in.size() || !std::isfinite(parsed)) return true;
    Set(parsed);
    return true;
}

namespace {
// Clamping first keeps the result within 0 to 255: 1.2 gives 255, and 0.5 gives 127.5, rounded to
// 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Engine::RoundHalfEven(Engine::Clamp01(channel) * 255.0)); }
}  // namespace

bool BDColor::ReadFace(Color32& out) const {
    out = {ToByte(value.r), ToByte(value.g), ToByte(value.b), ToByte(value.a)};
    return true;
}
bool BDColor::WriteFace(Color32 in) {
    Set({in.r / 255.0f, in.g / 255.0f, in.b / 255.0f, in.a / 255.0f});
    return true;
}

void BDAction::Set(BindingAction newValue) {
    // Null over null is silent, but replacing a callback by null notifies, which lets a bound
    // button turn itself off.
    if (newValue == value) return;
    BindingDataType::Set(std::move(newValue));
}

}  // namespace Dravik::BindingDataComponents
