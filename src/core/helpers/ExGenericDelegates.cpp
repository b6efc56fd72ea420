/*
 * Turns a caught exception into readable text and gathers several such texts in one string.
 * AppendFailure relies on FailureText, which rethrows the exception to learn its type.
 */
#include "core/helpers/ExGenericDelegates.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Dravik {

namespace {
std::string Demangled(const char* name) {
    int status = 0;
    // The demangler returns a buffer from malloc, so it must be released with free.
    std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                                         &std::free);
    return status == 0 && readable ? std::string(readable.get()) : std::string(name);
}
}  // namespace

std::string ExGenericDelegates::FailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        // std::exception is polymorphic, so typeid on the reference names the class that was
        // thrown, not the base.
        return Demangled(typeid(e).name()) + ": " + e.what();
    } catch (...) {
        const std::type_info* kind = abi::__cxa_current_exception_type();
        return kind ? Demangled(kind->name()) : std::string("unknown failure");
    }
}

void ExGenericDelegates::AppendFailure(std::optional<std::string>& failures, const std::exception_ptr& failure) {
    if (failures) {
        *failures += '\n';
        *failures += FailureText(failure);
    } else {
        failures = FailureText(failure);
    }
}

}  // namespace Dravik
