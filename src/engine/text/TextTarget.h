#pragma once
// What a component that shows a text offers to those who write it: localisation, bindings, counters.
#include <string>
#include <string_view>

namespace Engine {

/// Implemented by the components that show a text (interface labels, world text); writers find it on a node with
/// GetComponent<TextTarget>() and never need the concrete class.
class TextTarget {
public:
    virtual ~TextTarget() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual const std::string& GetText() const = 0;
};

}  // namespace Engine
