#pragma once

// Base of every component. The lifecycle mirrors what the game relies on:
//   awake()      once, when the component's object is first active (at creation
//                for active trees, after every field of the tree is set);
//   onEnable()   each time it becomes active and enabled;
//   start()      once, at the first frame after creation, before update();
//   update(dt)   every frame while active and enabled;
//   onDisable()  each time it stops being active and enabled;
//   onDestroy()  once, when its object is destroyed.

#include <cstdint>
#include <string_view>

#include "platform/scene/CommandId.h"

namespace fw {

class GameObject;
class World;
struct ComponentType;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    World& world() const;
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Active in the hierarchy and enabled.
    bool isActiveAndEnabled() const;

    // Convenience for the game: send a command to the object carrying a tag.
    void send(std::string_view tag, std::string_view command) const;
    void send(std::string_view tag, std::string_view command, int arg) const;
    void sendFloat(std::string_view tag, std::string_view command, float arg) const;

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update(float /*dt*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    std::uint64_t createdFrame_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not
};

}  // namespace fw
