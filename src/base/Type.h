#pragma once
// Type descriptions: every class that content can name describes its fields once, in its own .cpp, with
// DESCRIBE. Loading, cloning, overlays, lookup and calls by name and the content check all work from that.
// This header stays light: the templates that build descriptions live in base/Describe.h, for .cpp files.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class JsonValue;
class LoadContext;
class CloneContext;
struct FieldInfo;
struct MethodInfo;
template <typename T>
class Type;
struct DescribeAccess;

/// The run-time description of one class: name, base, fields, methods and how to make one.
class TypeInfo {
public:
    TypeInfo(std::string name, std::string fullName, const TypeInfo* base);
    ~TypeInfo();
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& Name() const { return name; }
    /// The qualified name, "Namespace::Class": what stored class references hold.
    const std::string& FullName() const { return fullName; }
    const TypeInfo* Base() const { return base; }
    bool IsAbstract() const { return !create; }
    bool IsObject() const { return isObject; }
    bool IsA(const TypeInfo& other) const;
    /// Flags that a layer attaches to its classes (the engine marks which frame hooks a component overrides).
    uint32_t Flags() const { return flags; }

    /// A new default instance; throws for abstract classes.
    std::unique_ptr<Object> Create() const;
    /// A new default instance of a plain described struct as raw memory owned by the caller (use Destroy).
    void* CreateValue() const;
    void DestroyValue(void* value) const;
    /// Converts an Object pointer of this class (or a subclass) to the address its fields are relative to.
    void* FromObject(Object* object) const { return fromObject(object); }
    const void* FromObject(const Object* object) const { return fromObject(const_cast<Object*>(object)); }

    /// Finds a field of this class or its bases.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    const std::vector<FieldInfo>& OwnFields() const { return fields; }
    const std::vector<MethodInfo>& OwnMethods() const { return methods; }
    /// Every field, base classes first.
    void ForEachField(const std::function<void(const TypeInfo& owner, const FieldInfo&)>& visit) const;

    /// Finds a registered class by short or qualified name; nullptr when none. A short name shared by two classes
    /// finds neither: content must then qualify it.
    static const TypeInfo* Find(std::string_view name);
    /// Every registered class in registration order.
    static const std::vector<const TypeInfo*>& All();

    // Used while describing (base/Describe.h).
    std::vector<FieldInfo>& MutableFields() { return fields; }
    std::vector<MethodInfo>& MutableMethods() { return methods; }
    std::function<std::unique_ptr<Object>()> create;
    std::function<void*()> createValue;
    std::function<void(void*)> destroyValue;
    void* (*fromObject)(Object*) = nullptr;
    uint32_t flags = 0;
    /// Place in the frame and in waking: lower runs earlier; 0 is the common place.
    int executionOrder = 0;
    bool isObject = false;

private:
    std::string name;
    std::string fullName;
    const TypeInfo* base;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
};

/// Registers a type (once); used by DESCRIBE.
const TypeInfo& RegisterTypeInfo(std::unique_ptr<TypeInfo> info);

/// The flags a layer attaches to a class; found by argument-dependent lookup, so a layer overloads it for its
/// own base classes.
inline uint32_t DescribeFlags(const void*) { return 0; }

}  // namespace Engine

/// In a class that derives from a described class: declares its description.
#define DESCRIBED(Class, BaseClass)                                             \
public:                                                                         \
    using Super = BaseClass;                                                    \
    static const ::Engine::TypeInfo& StaticType();                              \
    const ::Engine::TypeInfo& GetType() const override { return StaticType(); } \
    static void Describe(::Engine::Type<Class>& type);                          \
    friend struct ::Engine::DescribeAccess;                                     \
                                                                                \
private:

/// In a plain value struct whose fields content fills (a table row, a nested setting).
#define DESCRIBED_STRUCT(Class)                    \
public:                                            \
    using Super = void;                            \
    static const ::Engine::TypeInfo& StaticType(); \
    static void Describe(::Engine::Type<Class>& type);
