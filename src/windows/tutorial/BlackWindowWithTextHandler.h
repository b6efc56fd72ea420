#pragma once
// A line of text alone on a black screen, between two parts of a tutorial.
#include <string>

#include "engine/ui/Text.h"
#include "gui/windows/WindowBase.h"

namespace Dravik {

/// Shows one localized line on black and raises `OnComplete` once it has closed, however it was closed; while open
/// it stays tappable through the tutorial's input restrictions. An opening the window refuses shows nothing and
/// raises nothing.
class BlackWindowWithTextHandler : public WindowBase {
    DESCRIBED(BlackWindowWithTextHandler, WindowBase)

public:
    using WindowBase::Open;
    /// Shows the line of the text key (none for an empty key) and opens unforced.
    void Open(const std::string& text);

    Engine::Ref<Engine::Text> textBox;
    Engine::Event<> OnComplete;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnAfterClose() override { OnComplete.Raise(); }
};

}  // namespace Dravik
