#pragma once
// What loading and cloning carry: the load context with its errors and pending references, the resolver that
// turns reference texts into objects, and the map from originals to copies.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/Object.h"
#include "base/Ref.h"
#include "base/Type.h"

namespace Engine {

/// Turns the reference texts of content ("@/Hud/Play", "ui/button_green") into objects; the scene loader
/// provides it. Answers nullptr after adding an error to the context when the reference does not resolve.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// `context.anchor` is the object in whose fields the reference was written.
    virtual Object* Resolve(std::string_view reference, const TypeInfo& expected, LoadContext& context) = 0;
};

/// What loading carries: where it reads (for messages), the errors found, and the references waiting to be
/// resolved once every object of the file exists.
class LoadContext {
public:
    explicit LoadContext(std::string file = {}) : file(std::move(file)) {}

    /// Records an error at the current place: "file: path.to.field: message".
    void Error(std::string_view message);
    std::string Where() const;
    bool HasErrors() const { return !errors.empty(); }
    const std::vector<std::string>& Errors() const { return errors; }
    /// Throws a ContentError with every error recorded so far.
    void ThrowIfErrors() const;

    /// Enters a field or index for the messages of what is read inside it.
    class Scope {
    public:
        Scope(LoadContext& context, std::string part) : context(context) { context.path.push_back(std::move(part)); }
        ~Scope() { context.path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LoadContext& context;
    };

    /// Queues a reference; `assign` receives the resolved object (or nullptr).
    void Defer(std::string reference, const TypeInfo& expected, std::function<void(Object*)> assign);
    /// Resolves the queued references through the resolver.
    void ResolvePending();

    std::string file;
    ReferenceResolver* resolver = nullptr;
    /// The object whose fields are being read; relative references start from it.
    Ref<Object> anchor;

private:
    struct Pending {
        std::string reference;
        const TypeInfo* expected;
        std::function<void(Object*)> assign;
        std::string where;
        Ref<Object> anchor;
    };
    std::vector<std::string> path;
    std::vector<std::string> errors;
    std::vector<Pending> pending;
};

/// Raised when content does not load; the message names file and field of every error.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Maps the objects of a cloned subtree to their copies, so that inner references point inside the copy.
class CloneContext {
public:
    void Map(const Object* original, Object* copy) { remap[original] = copy; }
    Object* Find(const Object* original) const {
        auto it = remap.find(original);
        return it == remap.end() ? const_cast<Object*>(original) : it->second;
    }
    /// Owned objects met more than once in one copy share one copy, so shared parts and cycles stay so.
    void MapOwned(const Object* original, std::shared_ptr<Object> copy) { owned[original] = std::move(copy); }
    std::shared_ptr<Object> FindOwned(const Object* original) const {
        auto it = owned.find(original);
        return it == owned.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> remap;
    std::unordered_map<const Object*, std::shared_ptr<Object>> owned;
};

}  // namespace Engine
