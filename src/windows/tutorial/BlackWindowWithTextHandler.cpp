#include "windows/tutorial/BlackWindowWithTextHandler.h"

#include "base/Describe.h"
#include "core_ext/localization/ExLocalization.h"

namespace Dravik {

DESCRIBE(BlackWindowWithTextHandler)
void BlackWindowWithTextHandler::Describe(Engine::Type<BlackWindowWithTextHandler>& type) {
    type.Field("textBox", &BlackWindowWithTextHandler::textBox).Required();
}

void BlackWindowWithTextHandler::Open(const std::string& text) {
    textBox->SetText(text.empty() ? std::string() : ExLocalization::Localize(text));
    Open(false);
}

}  // namespace Dravik
