#pragma once
// The dialogs that answer requests by themselves.
#include <memory>
#include <string>
#include <vector>

#include "base/Object.h"
#include "engine/scene/Component.h"

namespace Dravik {

/// Holds the preset dialogs and starts each when it comes alive, in list order. The presets listen for as long as
/// this component lives.
class UIDialogPresets : public Engine::Component {
    DESCRIBED(UIDialogPresets, Engine::Component)

public:
    /// A dialog built from switches: it listens to one request and shows its dialog through the request bus.
    class Preset : public Engine::Object {
        DESCRIBED(Preset, Engine::Object)

    public:
        virtual void Init(UIDialogPresets& owner);

        /// The headline in a text line of its own instead of in the list's message.
        bool useLabel = false;
        std::string titleText = "naw_title";
        /// The text-less confirm button instead of a default button.
        bool useConfirmButton = false;
        std::string buttonDefaultText = "naw_button";
        /// The default character with a speech bubble.
        bool useMob = false;
        std::string mobText = "naw_mob_text";
        /// The rewarded-video placement of the offer of one unit.
        std::string videoButtonActionID = "item";
    };

    std::vector<std::shared_ptr<Preset>> Presets;

protected:
    void OnCreate() override;
};

}  // namespace Dravik
