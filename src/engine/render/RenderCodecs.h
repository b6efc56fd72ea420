/*
 * Reads and writes material and sprite references as JSON strings, with null standing for no
 * reference. Read reports a bad value through the load context, and what it leaves in the output
 * depends on the case. Copying a material copies the shared pointer, so a clone uses the same
 * material object as its source.
 */
#pragma once
// How content names what the renderer draws with: a material by its built-in name ("additive") and a sprite as
// "atlas/sprite". Include only in .cpp files that describe fields of these kinds.
#include "base/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteCatalog.h"

namespace Engine {

template <>
struct Codec<std::shared_ptr<Material>> {
    static void Read(std::shared_ptr<Material>& out, const JsonValue& value, LoadContext& context) {
        if (value.IsNull()) {
            out.reset();
            return;
        }
        const std::string* name = value.TryString();
        // A value of the wrong type leaves out as it was.
        if (!name) {
            context.Error("expected a material name");
            return;
        }
        // The result is assigned before it is tested, so an unknown name leaves out null.
        out = Material::Find(*name);
        if (!out) context.Error(fmt::format("no material \"{}\" (normal, additive or grayscale)", *name));
    }
    static JsonValue Write(const std::shared_ptr<Material>& v) { return v ? JsonValue(v->Name()) : JsonValue(); }
    static void Copy(std::shared_ptr<Material>& target, const std::shared_ptr<Material>& source, CloneContext&) {
        target = source;
    }
    static std::string Name() { return "material name"; }
};

template <>
struct Codec<SpriteRef> {
    static void Read(SpriteRef& out, const JsonValue& value, LoadContext& context) {
        if (value.IsNull()) {
            out = {};
            return;
        }
        const std::string* name = value.TryString();
        if (!name) {
            context.Error("expected a sprite name (atlas/sprite)");
            return;
        }
        std::string error;
        // The name is kept even after a failed check, so Write can still give back the text that
        // was read.
        if (!SpriteCatalog::Check(*name, error)) context.Error(error);
        out = SpriteRef(*name);
    }
    static JsonValue Write(const SpriteRef& v) { return v.Name().empty() ? JsonValue() : JsonValue(v.Name()); }
    static void Copy(SpriteRef& target, const SpriteRef& source, CloneContext&) { target = source; }
    static std::string Name() { return "sprite name"; }
};

}  // namespace Engine
