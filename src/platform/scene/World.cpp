/*
 * Runs the scene: it wakes, updates and destroys objects, indexes them by tag and routes commands
 * and taps to them. Any callback may change the tree, so loops re-read sizes, walk snapshots or
 * recheck state after each call. Destroyed objects move to graveyard_, which tick empties last, so
 * raw pointers held during a frame stay valid. tick must not be called from a callback, since it
 * reuses scratch_ and frees that memory.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Template.h"

namespace fw {

// root_ is the first member, so the rest of the World is not yet constructed here; the root may
// keep the reference but not use it.
World::World() : root_(std::make_unique<GameObject>(*this, "Root")) {}

World::~World() {
    // Tear down without lifecycle calls: the process or test is done with the scene.
    tweens_.killAll();
    // Done here because members are destroyed in reverse order: left alone, root_ would go last,
    // after the tag index and tweens.
    root_.reset();
    graveyard_.clear();
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    GameObject& at = parent ? *parent : *root_;
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *owned;
    at.addChild(std::move(owned));
    return ref;
}

GameObject* World::instantiate(const Template& tpl, GameObject* parent) {
    return tpl.instantiate(*this, parent ? *parent : *root_);
}

void World::componentAttached(Component& component) {
    if (instantiating_ > 0) return;  // the template pass wakes the whole tree at once
    if (component.gameObject().activeInHierarchy()) {
        // Set before the call, so a nested activation cannot run awake twice.
        component.awoken_ = true;
        component.awake();
        // Checked again because awake may have disabled, deactivated or already enabled the
        // component.
        if (component.enabled_ && !component.enabledCalled_ && component.isActiveAndEnabled()) {
            component.enabledCalled_ = true;
            component.onEnable();
        }
    }
}

// Awake and onEnable run per component, so the first component is enabled before the second wakes.
// Components woken earlier get only onEnable.
void World::activateSubtree(GameObject& object) {
    if (object.destroyed_ || !object.activeInHierarchy()) return;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
        }
        if (object.destroyed_ || !object.activeInHierarchy()) return;
        if (c.enabled_ && !c.enabledCalled_) {
            c.enabledCalled_ = true;
            c.onEnable();
        }
        if (object.destroyed_ || !object.activeInHierarchy()) return;
    }
    // Handlers may add or remove children: walk a snapshot.
    std::vector<GameObject*> kids;
    kids.reserve(object.children_.size());
    for (const auto& k : object.children_) kids.push_back(k.get());
    for (GameObject* k : kids) {
        // Skips children that a callback has moved elsewhere or switched off since the snapshot.
        if (k->parent_ == &object && k->activeSelf_) activateSubtree(*k);
    }
}

void World::deactivateSubtree(GameObject& object) {
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        // Pairs each onDisable with an earlier onEnable; clearing the flag first prevents a second
        // call.
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.onDisable();
        }
    }
    std::vector<GameObject*> kids;
    for (const auto& k : object.children_) kids.push_back(k.get());
    for (GameObject* k : kids) {
        if (k->parent_ == &object && k->activeSelf_) deactivateSubtree(*k);
    }
}

void World::destroy(GameObject* object) {
    if (object == nullptr || object->destroyed_ || object == root_.get()) return;
    // Runs before detaching, so callbacks still see the object in its place in the tree.
    destroyRecursive(*object, object->activeInHierarchy());
    if (GameObject* parent = object->parent_) {
        if (auto owned = parent->detachChild(*object)) graveyard_.push_back(std::move(owned));
    }
}

void World::destroyRecursive(GameObject& object, bool wasActive) {
    const bool active = wasActive && object.activeSelf_;
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.enabledCalled_) {
            c.enabledCalled_ = false;
            c.onDisable();
        }
    }
    // A separate pass: all components are disabled before the first onDestroy. Those that never
    // woke get none.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_) c.onDestroy();
    }
    object.destroyed_ = true;
    tweens_.killTarget(&object);
    sequences_.stopOwnedBy(&object);
    if (!object.tag_.empty()) onTagChanged(object, object.tag_, TagId{});
    std::vector<GameObject*> kids;
    for (const auto& k : object.children_) kids.push_back(k.get());
    for (GameObject* k : kids) {
        if (!k->destroyed_) destroyRecursive(*k, active);
    }
}

void World::onTagChanged(GameObject& object, TagId oldTag, TagId newTag) {
    if (!oldTag.empty() && oldTag.value < tagIndex_.size()) {
        auto& list = tagIndex_[oldTag.value];
        // Erasing keeps the order of the rest, and new entries go last, so findWithTag prefers the
        // object that has held the tag longest.
        list.erase(std::remove(list.begin(), list.end(), &object), list.end());
    }
    if (!newTag.empty()) {
        if (tagIndex_.size() <= newTag.value) tagIndex_.resize(newTag.value + 1);
        tagIndex_[newTag.value].push_back(&object);
    }
}

GameObject* World::findWithTag(TagId tag) const {
    if (tag.empty() || tag.value >= tagIndex_.size()) return nullptr;
    for (GameObject* o : tagIndex_[tag.value]) {
        if (o->activeInHierarchy()) return o;
    }
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(TagId tag) const {
    std::vector<GameObject*> out;
    if (tag.empty() || tag.value >= tagIndex_.size()) return out;
    for (GameObject* o : tagIndex_[tag.value]) {
        if (o->activeInHierarchy()) out.push_back(o);
    }
    return out;
}

void World::dispatch(GameObject& target, CommandId command, CommandArg arg) {
    // A handler may destroy the target or add components, so both conditions are tested each
    // round. Disabled components receive commands too.
    for (std::size_t i = 0; i < target.components_.size() && !target.destroyed_; ++i) {
        Component& c = *target.components_[i];
        if (const CommandHandler* h = c.type_->findHandler(command)) h->call(c, arg);
    }
}

void World::send(TagId tag, CommandId command, CommandArg arg) {
    if (commandLog_.active()) commandLog_.record(tagName(tag), command, arg);
    if (GameObject* target = findWithTag(tag)) dispatch(*target, command, arg);
}

void World::sendAll(TagId tag, CommandId command, CommandArg arg) {
    if (commandLog_.active()) commandLog_.record(tagName(tag), command, arg);
    // Iterates over a copy, since handlers may change the tag index. The command is logged once,
    // however many targets there are.
    for (GameObject* target : findAllWithTag(tag)) {
        if (!target->destroyed_) dispatch(*target, command, arg);
    }
}

void World::sendTo(GameObject& target, CommandId command, CommandArg arg) {
    if (commandLog_.active()) commandLog_.record(target.name(), command, arg);
    dispatch(target, command, arg);
}

void World::deliverTap(Vec2 canvasPoint) {
    if (tapHandler_) tapHandler_(*this, canvasPoint);
}

void World::collectComponents(GameObject& object, std::vector<Component*>& out) {
    // Stopping at an inactive object skips its whole subtree, so a walk from the root collects
    // only what is active in the hierarchy.
    if (!object.activeSelf_ || object.destroyed_) return;
    for (const auto& c : object.components_) {
        if (c->enabled_) out.push_back(c.get());
    }
    for (const auto& k : object.children_) collectComponents(*k, out);
}

// Visits inactive objects too, but not the root itself.
void World::forEachObject(const std::function<void(GameObject&)>& visit) {
    std::function<void(GameObject&)> walk = [&](GameObject& o) {
        visit(o);
        for (std::size_t i = 0; i < o.children_.size(); ++i) walk(*o.children_[i]);
    };
    for (std::size_t i = 0; i < root_->children_.size(); ++i) walk(*root_->children_[i]);
}

void World::tick(float dt) {
    ++frame_;
    time_ += dt;
    lastDt_ = dt;

    std::vector<Vec2> taps;
    // Swapping first leaves taps queued by a handler for the next tick.
    taps.swap(pendingTaps_);
    for (Vec2 p : taps) deliverTap(p);

    scratch_.clear();
    collectComponents(*root_, scratch_);
    for (Component* c : scratch_) {
        // A component created during frame 7 starts in frame 8 at the earliest, even if a tap made
        // it before this loop.
        if (!c->started_ && c->createdFrame_ < frame_ && c->awoken_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->start();
        }
    }
    scratch_.clear();
    // Collected again because start may have changed the tree; a component started above is also
    // updated in this frame.
    collectComponents(*root_, scratch_);
    for (Component* c : scratch_) {
        if (c->started_ && c->isActiveAndEnabled()) c->update(dt);
    }

    tweens_.advance(dt);
    sequences_.advance(dt);
    freeDestroyed();
}

bool World::busy() const {
    return tweens_.hasRunningFinite() || sequences_.anyRunning();
}

void World::freeDestroyed() {
    graveyard_.clear();
}

}  // namespace fw
