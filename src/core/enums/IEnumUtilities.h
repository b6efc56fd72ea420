#pragma once
// The members of a class-based enumeration by name. C++ has no reflection over static fields, so each enumeration
// class declares its members and text constants once, where it defines them.
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/Log.h"
#include "core/enums/CustomEnum.h"

namespace Dravik {

/// Lists, makes and looks up members. An enumeration without a constructor from its value logs "Unable to find
/// constructor ..." and makes none.
class IEnumUtilities {
public:
    /// A declared name of TEnum with its value: a member or a text constant.
    template <typename TEnum, typename TValue>
    static void Declare(std::string name, TValue value) {
        Declared<TEnum, TValue>().emplace_back(std::move(name), std::move(value));
    }

    template <typename TEnum, typename TValue>
    static std::optional<TEnum> Create(TValue value) {
        if constexpr (std::is_constructible_v<TEnum, TValue>) {
            return TEnum(std::move(value));
        } else {
            Engine::Log::Error("Unable to find constructor {}({} value)", typeid(TEnum).name(), typeid(TValue).name());
            return std::nullopt;
        }
    }
    template <typename TEnum, typename TValue>
    static std::optional<TEnum> Create() {
        return Create<TEnum, TValue>(TValue());
    }

    /// Name to value, in declaration order; a later name replaces an earlier one.
    template <typename TEnum, typename TValue>
    static std::vector<std::pair<std::string, TValue>> GetValues() {
        std::vector<std::pair<std::string, TValue>> out;
        for (const auto& [name, value] : Declared<TEnum, TValue>()) Put(out, name, value);
        return out;
    }

    /// Name to member; with `includeAutoValues` the enumeration's run-time members follow, a taken name with
    /// another value as the name and "_AUTO". A name taken twice throws std::invalid_argument.
    template <typename TEnum, typename TValue>
    static std::vector<std::pair<std::string, TEnum>> GetMembers(bool includeAutoValues) {
        std::vector<std::pair<std::string, TEnum>> out;
        for (const auto& [name, value] : Declared<TEnum, TValue>()) {
            if (auto member = Create<TEnum, TValue>(value)) Put(out, name, *member);
        }
        if constexpr (std::is_base_of_v<IEnumAuto<TValue>, TEnum>) {
            if (!includeAutoValues) return out;
            const auto maker = Create<TEnum, TValue>();
            if (!maker) return out;
            for (const auto& [name, value] : maker->GetAutoValues()) {
                const TEnum* existing = Find(out, name);
                if (existing && existing->Value() == value) continue;
                const std::string key = existing ? name + "_AUTO" : name;
                if (Find(out, key)) throw std::invalid_argument("duplicate enumeration member " + key);
                if (auto member = Create<TEnum, TValue>(value)) out.emplace_back(key, *member);
            }
        }
        return out;
    }

private:
    template <typename TEnum, typename TValue>
    static std::vector<std::pair<std::string, TValue>>& Declared() {
        static std::vector<std::pair<std::string, TValue>> declared;
        return declared;
    }

    template <typename V>
    static const V* Find(const std::vector<std::pair<std::string, V>>& list, const std::string& name) {
        for (const auto& [key, value] : list) {
            if (key == name) return &value;
        }
        return nullptr;
    }
    template <typename V>
    static void Put(std::vector<std::pair<std::string, V>>& list, const std::string& name, const V& value) {
        for (auto& [key, existing] : list) {
            if (key == name) {
                existing = value;
                return;
            }
        }
        list.emplace_back(name, value);
    }
};

}  // namespace Dravik
