/*
 * Writes a ValueType as the type name shown in messages, taking a class's registered name where
 * there is one and its demangled C++ name otherwise.
 */
#include "engine/reflect/ValueTraits.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/reflect/TypeRegistry.h"

namespace eng {

namespace {
std::string className(std::type_index type) {
    if (const TypeInfo* info = TypeRegistry::shared().find(type)) return info->name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

std::string kindText(ValueKind kind, bool any, std::type_index objectClass) {
    // Tested before None, because a type that takes any value also has kind None and would read as
    // "void".
    if (any) return "value";
    if (kind == ValueKind::None) return "void";  // only results are none
    if (kind == ValueKind::Object) return "Ref<" + className(objectClass) + ">";
    return kindName(kind);
}
}  // namespace

std::string ValueType::name() const {
    if (kind == ValueKind::List) return "list of " + kindText(element, elementAny, objectClass);
    return kindText(kind, any, objectClass);
}

}  // namespace eng
