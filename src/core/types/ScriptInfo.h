#pragma once
// The concrete classes below a base class, sorted and labelled: class pickers and the player's search for its
// stored components.
#include <memory>
#include <string>
#include <vector>

#include "base/Type.h"

namespace Dravik {

/// The classes of the program that derive from a base, each with a path label ("Window/UIShop") and a short
/// label; a null entry stands for "no class". Built once per filter and kept for the run.
class ScriptInfo {
public:
    struct Filter {
        const Engine::TypeInfo* Type = nullptr;
        bool IncludeBase = false;
        bool IncludeNull = false;
        bool IncludeAbstract = false;
        bool operator==(const Filter&) const = default;
    };

    static const ScriptInfo& Get(const Engine::TypeInfo& baseClass, bool includeBase, bool includeNull,
                                 bool includeAbstract);
    static ScriptInfo GetOnce(const Engine::TypeInfo& baseClass, bool includeBase, bool includeNull,
                              bool includeAbstract);
    /// Every described class of the program in registration order.
    static const std::vector<const Engine::TypeInfo*>& AllTypes() { return Engine::TypeInfo::All(); }
    /// The label from the class just below the base down to the class: "A/K" for K derived from A derived from
    /// the base.
    static std::string GetFullPath(const Engine::TypeInfo& type, const Engine::TypeInfo* baseClass,
                                   std::string previousPath = {});

    /// The class at the index, or null (also for the "no class" entry and an index out of range).
    const Engine::TypeInfo* Item(int index) const;
    int FindIndex(const Engine::TypeInfo* type) const;

    const Engine::TypeInfo* BaseClass = nullptr;
    std::vector<const Engine::TypeInfo*> Subtypes;
    std::vector<std::string> Names;
    std::vector<std::string> NamesFlat;
};

}  // namespace Dravik
