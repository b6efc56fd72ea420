/*
 * Collects the classes that derive from a base and labels them for display. Get keeps one result
 * per filter and leaves the work to GetOnce, which gathers the classes, places the null and base
 * entries, sorts by path and then writes the labels. Subtypes, Names and NamesFlat run in
 * parallel, so one index, such as FindIndex returns, fits all three; reordering one alone would
 * break that.
 */
#include "core/types/ScriptInfo.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace Dravik {

namespace {

// The culture's order for labels: letters compare without case first, so "apple" comes before "Banana".
bool LabelLess(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    const bool less = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
    });
    const bool greater = std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), [&](char x, char y) {
        return lower(static_cast<unsigned char>(x)) < lower(static_cast<unsigned char>(y));
    });
    // Neither side being less means the labels differ at most in case, and only then does the next
    // line decide.
    if (less || greater) return less;
    return a > b;  // equal without case: lower case first, as the culture sorts
}

// The module of a class: its namespace ("Dravik"), or "global".
std::string ModuleOf(const Engine::TypeInfo& type) {
    // The last "::" is the cut, so a class "A::B::C" belongs to module "A::B".
    const size_t colon = type.FullName().rfind("::");
    return colon == std::string::npos ? "global" : type.FullName().substr(0, colon);
}

}  // namespace

const ScriptInfo& ScriptInfo::Get(const Engine::TypeInfo& baseClass, bool includeBase, bool includeNull,
                                  bool includeAbstract) {
    // The entries sit behind pointers so that references handed out earlier stay valid when the
    // vector grows and moves its elements.
    static std::vector<std::pair<Filter, std::unique_ptr<ScriptInfo>>> cache;
    const Filter filter{&baseClass, includeBase, includeNull, includeAbstract};
    for (const auto& [key, info] : cache) {
        if (key == filter) return *info;
    }
    cache.emplace_back(filter,
                       std::make_unique<ScriptInfo>(GetOnce(baseClass, includeBase, includeNull, includeAbstract)));
    return *cache.back().second;
}

ScriptInfo ScriptInfo::GetOnce(const Engine::TypeInfo& baseClass, bool includeBase, bool includeNull,
                               bool includeAbstract) {
    ScriptInfo info;
    info.BaseClass = &baseClass;
    for (const Engine::TypeInfo* type : AllTypes()) {
        if (type->IsA(baseClass) && !type->IsAbstract()) info.Subtypes.push_back(type);
    }
    auto& list = info.Subtypes;
    if (includeNull) list.insert(list.begin(), nullptr);
    if (!includeBase) {
        list.erase(std::remove(list.begin(), list.end(), &baseClass), list.end());
    } else if (std::find(list.begin(), list.end(), &baseClass) == list.end()) {
        // The base goes in front, but behind the null entry when there is one.
        list.insert(list.begin() + (includeNull ? 1 : 0), &baseClass);
    }
    if (!includeAbstract) {
        list.erase(std::remove_if(list.begin(), list.end(), [](const auto* t) { return t && t->IsAbstract(); }),
                   list.end());
    }
    // Paths are worked out once per class here, since the sort below asks for them many times.
    std::map<const Engine::TypeInfo*, std::string> paths;
    for (const auto* type : list) {
        if (type) paths[type] = GetFullPath(*type, &baseClass);
    }
    std::stable_sort(list.begin(), list.end(), [&](const auto* a, const auto* b) {
        // The null entry sorts first. Two nulls compare as not less, which the sort needs for a
        // consistent order.
        if (!a || !b) return !a && b;
        return LabelLess(paths[a], paths[b]);
    });
    std::map<std::string, int> shortNames;
    for (const auto* type : list) {
        if (type) ++shortNames[type->Name()];
    }
    for (const auto* type : list) {
        if (!type) {
            info.Names.emplace_back("noone");
            info.NamesFlat.emplace_back("noone");
            continue;
        }
        // A short name used by several listed classes gets its module added: two classes named
        // "UIShop" show as "UIShop (from Dravik)" and the like, in both label lists.
        const std::string suffix = shortNames[type->Name()] > 1 ? " (from " + ModuleOf(*type) + ")" : "";
        info.Names.push_back(paths[type] + suffix);
        info.NamesFlat.push_back(type->Name() + suffix);
    }
    return info;
}

// Climbs from the class towards the base, putting each name in front of the path so far. For K
// below A below the base, K is stored first, the climb stops at A, and the result is "A/K". The
// base itself yields its own name.
std::string ScriptInfo::GetFullPath(const Engine::TypeInfo& type, const Engine::TypeInfo* baseClass,
                                    std::string previousPath) {
    const Engine::TypeInfo* k = &type;
    // The root object class is never part of a label.
    while (k->Base() && k->Base()->Base() && k->Base() != baseClass && k != baseClass) {
        previousPath = previousPath.empty() ? k->Name() : k->Name() + "/" + previousPath;
        k = k->Base();
    }
    return previousPath.empty() ? k->Name() : k->Name() + "/" + previousPath;
}

const Engine::TypeInfo* ScriptInfo::Item(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= Subtypes.size()) return nullptr;
    return Subtypes[static_cast<size_t>(index)];
}

// Searching for null finds the "no class" entry if the list has one; -1 means the class is not
// listed.
int ScriptInfo::FindIndex(const Engine::TypeInfo* type) const {
    auto it = std::find(Subtypes.begin(), Subtypes.end(), type);
    return it == Subtypes.end() ? -1 : static_cast<int>(it - Subtypes.begin());
}

}  // namespace Dravik
