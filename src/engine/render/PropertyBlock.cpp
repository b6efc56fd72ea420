/*
 * Maps shader property names to integer ids and stores uniform values set through them. An id is
 * the index in one process-wide name list that only grows, so it stays valid for the run. Set
 * turns the id back into a name, and the values are kept by name.
 */
#include "engine/render/PropertyBlock.h"

#include <stdexcept>

namespace Engine {

namespace {

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

int PropertyBlock::PropertyToID(std::string_view name) {
    std::vector<std::string>& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    names.emplace_back(name);
    return static_cast<int>(names.size() - 1);
}

// The reference points into the list, so use it before a new name is registered: growth can move
// the strings.
const std::string& PropertyBlock::PropertyName(int id) {
    const std::vector<std::string>& names = Names();
    if (id < 0 || static_cast<size_t>(id) >= names.size())
        throw std::out_of_range("no shader property has the id " + std::to_string(id));
    return names[static_cast<size_t>(id)];
}

void PropertyBlock::SetFloat(int id, float value) { Set(id, {value, 0, 0, 0}, 1); }
void PropertyBlock::SetInt(int id, int value) { Set(id, {static_cast<float>(value), 0, 0, 0}, 1); }
void PropertyBlock::SetColor(int id, const Color& c) { Set(id, {c.r * c.a, c.g * c.a, c.b * c.a, c.a}, 4); }
void PropertyBlock::SetVector(int id, Vec4 value) { Set(id, value, 4); }

// An id that was never handed out throws through PropertyName; other known names are accepted and
// change nothing.
void PropertyBlock::SetTexture(int id, const Texture* texture) {
    if (PropertyName(id) == "uTexture") mainTexture = texture;
}

void PropertyBlock::Clear() {
    uniforms.clear();
    mainTexture = nullptr;
}

void PropertyBlock::Set(int id, Vec4 value, int components) {
    const std::string& name = PropertyName(id);
    for (auto& existing : uniforms)
        if (existing.name == name) {
            existing.value = value;
            existing.components = components;
            return;
        }
    uniforms.push_back({name, value, components});
}

}  // namespace Engine
