#pragma once
// The base of the views that draw the lines of a dialog.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/scene/Component.h"
#include "windows/dialog/DialogRecords.h"

namespace Dravik {

class UIDialog;

/// One line of the dialog window, made once from a template and reused by later dialogs. The window activates it,
/// then hands it its record and the window's close action; deactivation (retired or closed) undoes what `Init`
/// subscribed. A record of a kind the view does not draw is a `std::invalid_argument`.
class UIDialogPart : public Engine::Component {
    DESCRIBED(UIDialogPart, Engine::Component)

public:
    using Record = std::shared_ptr<DialogParts::Data>;

    virtual void Init(UIDialog& owner, const Record& data, DialogParts::Callback& onClose) = 0;

protected:
    /// The record as the kind the view draws.
    template <typename T>
    static std::shared_ptr<T> As(const Record& data) {
        if (auto typed = std::dynamic_pointer_cast<T>(data)) return typed;
        throw std::invalid_argument("a dialog line of kind " + (data ? data->GetType().Name() : "none") + " is no " +
                                    T::StaticType().Name());
    }
};

}  // namespace Dravik
