#pragma once
// Deep copies of described data, for .cpp files only (it brings in the description templates). Designer data that
// each runtime object must own (upgrade levels, item lists, text tables) is copied with these.
//
// Copies go through the field descriptions: owned objects (shared_ptr) are copied, and one met twice is copied
// once, so shared parts and cycles survive; references to scene objects and assets stay shared; callbacks, which
// no description lists, start empty. A class without a default constructor throws.
#include <memory>

#include "base/Describe.h"

namespace Dravik {

/// An independent copy of any value the descriptions can copy.
template <typename T>
T DeepClone(const T& value) {
    Engine::CloneContext context;
    T copy{};
    Engine::Codec<T>::Copy(copy, value, context);
    return copy;
}

/// A copy of an owned object graph; none for none.
template <typename T>
std::shared_ptr<T> DeepCloneAdvanced(const std::shared_ptr<T>& object) {
    return DeepClone(object);
}

/// Copies into an existing object of the same class the fields that are not text, number or truth value; its own
/// values of those stay. Objects of different classes throw std::invalid_argument.
void DeepCloneAdvanced(const Engine::Object& source, Engine::Object& target);

}  // namespace Dravik
