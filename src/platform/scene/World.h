#pragma once

// The running scene: the object tree, tags, command dispatch, the clock, tweens
// and timed sequences, and the input path. One frame (tick) is:
//   queued taps -> first-frame set-up -> per-frame updates -> tweens and
//   sequences -> destroyed objects freed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/CommandLog.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TimedSequences.h"
#include "platform/tween/TweenEngine.h"

namespace fw {

class Template;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject& root() { return *root_; }

    // A new empty object (active) as the last child of parent (the root when null).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    // Creates the template's tree as the last child of parent, sets every field,
    // then runs awake/onEnable over it in hierarchy order.
    GameObject* instantiate(const Template& tpl, GameObject* parent = nullptr);
    // Destroys the object and its subtree now: onDisable, onDestroy, tweens and
    // sequences killed, gone from tags and its parent. Memory is released at the
    // end of the frame, so a handler of the object may still be on the stack.
    void destroy(GameObject* object);

    // Tags: only objects active in the hierarchy are found.
    GameObject* findWithTag(TagId tag) const;
    GameObject* findWithTag(std::string_view tag) const { return findWithTag(internTag(tag)); }
    std::vector<GameObject*> findAllWithTag(TagId tag) const;

    // Commands: run at once on every component of the target that handles them.
    // A tag no active object carries makes the command go nowhere; it is still logged.
    void send(TagId tag, CommandId command, CommandArg arg = {});
    void send(std::string_view tag, std::string_view command, CommandArg arg = {}) {
        send(internTag(tag), internCommand(command), arg);
    }
    // The same command to every active object with the tag.
    void sendAll(TagId tag, CommandId command, CommandArg arg = {});
    void sendAll(std::string_view tag, std::string_view command, CommandArg arg = {}) {
        sendAll(internTag(tag), internCommand(command), arg);
    }
    void sendTo(GameObject& target, CommandId command, CommandArg arg = {});
    CommandLog& commandLog() { return commandLog_; }

    // Clock.
    void tick(float dt);
    double time() const { return time_; }
    std::uint64_t frame() const { return frame_; }
    float lastFrameDuration() const { return lastDt_; }

    TweenEngine& tweens() { return tweens_; }
    TimedSequences& sequences() { return sequences_; }
    // Whether any finite tween or timed sequence is still running (scripts settle on it).
    bool busy() const;

    // Input: a tap at canvas coordinates, delivered at the start of the next tick.
    void queueTap(Vec2 canvasPoint) { pendingTaps_.push_back(canvasPoint); }
    // Taps go to the topmost active, drawn tap target under the point.
    // The hit-tester is installed by the UI layer (it knows what is drawn).
    using TapHandler = std::function<void(World&, Vec2)>;
    void setTapHandler(TapHandler handler) { tapHandler_ = std::move(handler); }
    void deliverTap(Vec2 canvasPoint);

    // Every object of the tree in drawing (hierarchy) order.
    void forEachObject(const std::function<void(GameObject&)>& visit);

    // Hooks for the objects' own bookkeeping.
    void onTagChanged(GameObject& object, TagId oldTag, TagId newTag);
    void activateSubtree(GameObject& object);    // became active in the hierarchy
    void deactivateSubtree(GameObject& object);  // stopped being active
    void componentAttached(Component& component);
    // The template loader creates a whole tree before waking it.
    void beginInstantiate() { ++instantiating_; }
    void endInstantiate() { --instantiating_; }

private:
    void dispatch(GameObject& target, CommandId command, CommandArg arg);
    void collectComponents(GameObject& object, std::vector<Component*>& out);
    void destroyRecursive(GameObject& object, bool wasActive);
    void freeDestroyed();

    std::unique_ptr<GameObject> root_;
    std::vector<std::vector<GameObject*>> tagIndex_;  // by TagId.value, creation order
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<Component*> scratch_;
    std::vector<Vec2> pendingTaps_;
    TapHandler tapHandler_;
    CommandLog commandLog_;
    TweenEngine tweens_;
    TimedSequences sequences_;
    double time_ = 0.0;
    float lastDt_ = 0.0f;
    std::uint64_t frame_ = 0;
    int instantiating_ = 0;
};

}  // namespace fw
