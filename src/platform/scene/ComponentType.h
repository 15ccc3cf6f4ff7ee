#pragma once

// Describes a component class once: its name, how to create it, its fields
// (so templates can set them and the loader can reject wrong ones) and its
// command handlers by name.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldValue.h"

namespace fw {

class GameObject;
class Template;

enum class FieldKind {
    Int,
    Float,
    Bool,
    String,
    Vec2,
    Vec3,
    Color,
    IntList,
    FloatList,
    StringList,
    Vec3List,
    Object,
    ObjectList,
    ComponentRef,
    ComponentRefList,
    Sprite,
    SpriteList,
    Template,
    TemplateList,
    Handler,
};

const char* fieldKindName(FieldKind kind);

// What a field setter needs at instantiation: the objects of the new tree by
// path, and the loaded templates.
class InstanceContext {
public:
    virtual ~InstanceContext() = default;
    virtual GameObject* findObject(const std::string& path) const = 0;
    virtual const fw::Template* findTemplate(const std::string& name) const = 0;
    // The library templates come from, for references looked up later (may be null).
    virtual class TemplateLibrary* templateLibrary() const = 0;
    // parts: target path, "Type.Handler", argument kind ("", "int", "float"), argument.
    virtual struct HandlerBinding bindHandler(const std::vector<std::string>& parts) const = 0;
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Int;
    std::string refType;  // component type name for ComponentRef kinds
    std::function<void(Component&, const FieldValue&, const InstanceContext&)> apply;
    // The scene objects a reference field points at (empty for value fields).
    std::function<std::vector<GameObject*>(const Component&)> objects;
    // The components a component-reference field points at.
    std::function<std::vector<Component*>(const Component&)> components;
    // For component references: whether a component of this type may be referenced.
    std::function<bool(const ComponentType&)> accepts;
    // For value fields: the current value as text (the script driver compares it).
    std::function<std::string(const Component&)> read;
    // For handler bindings: the binding itself.
    std::function<const struct HandlerBinding*(const Component&)> binding;
};

struct CommandHandler {
    enum class Arg : std::uint8_t { None, Int, Float };
    Arg arg = Arg::None;
    void (*call)(Component&, const CommandArg&) = nullptr;
};

struct ComponentType {
    std::string name;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<CommandHandler> handlers;  // indexed by CommandId.value
    std::vector<std::string> handlerNames;

    const FieldInfo* findField(std::string_view fieldName) const;
    const CommandHandler* findHandler(CommandId id) const {
        if (id.value >= handlers.size() || handlers[id.value].call == nullptr) return nullptr;
        return &handlers[id.value];
    }
    bool hasHandler(std::string_view handlerName) const;
};

}  // namespace fw
