/*
 * Binds the general settings to their keys in the content file and hands the header's static
 * getters the loaded instance they read from.
 */
#include "core/config/General.h"

#include <stdexcept>

#include "base/Describe.h"

namespace Dravik {

DESCRIBE(General)

void General::Describe(Engine::Type<General>& type) {
    type.Field("doubleShortenMinValue", &General::doubleShortenMinValue);
    type.Field("doubleSpaceSymbol", &General::doubleSpaceSymbol);
    type.Field("zipPassword", &General::zipPassword);
    type.Field("zipPasswordPrefix", &General::zipPasswordPrefix);
    type.Field("zipPasswordSuffix", &General::zipPasswordSuffix);
}

const General& General::Get() {
    const General* general = Instance();
    if (!general) throw std::runtime_error("settings/DataManager.json lists no General settings");
    // The string getters pass on references into this asset, so their results are valid only while
    // it lives.
    return *general;
}

}  // namespace Dravik
