#pragma once
// The base of shared, read-only content loaded by path: data assets (settings and tables), atlases, fonts,
// sound clips. The asset store owns them; everyone else holds Ref<T> or a plain pointer for the run.
#include <string>

#include "base/Object.h"
#include "base/Type.h"

namespace Engine {

class Asset : public Object {
    DESCRIBED(Asset, Object)

public:
    /// The resource path it was loaded from, "settings/General".
    const std::string& Path() const { return path; }
    /// The content check runs this once every asset is loaded: names that lead into other tables must resolve.
    /// Errors go to the context, each in a scope naming its field.
    virtual void CheckReferences(LoadContext& /*context*/) {}

protected:
    /// Runs once the fields are read and the references resolved: errors it adds to the context (with the
    /// field in a scope) fail the load like any other content error.
    virtual void Check(LoadContext& /*context*/) {}
    /// Runs when the asset has been loaded and its references resolved.
    virtual void OnAssetEnabled() {}
    /// Runs before the store releases it.
    virtual void OnAssetDisabled() {}

private:
    friend class Assets;
    std::string path;
    bool enabled = false;
};

}  // namespace Engine
