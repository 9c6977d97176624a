#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

class Node;

// A named piece of behaviour attached to a node. The owner holds one reference; the component
// hears when it is added and removed and when its owner enters and leaves the stage, and its
// update() is called with the frame time by Node::update (while the owner has its per-frame
// update scheduled, and an owner that overrides update() calls the base).
class Component : public Ref {
public:
    static Component* create();
    Component() = default;
    virtual bool init();
    ~Component() override;

    const std::string& getName() const { return _name; }
    void setName(const std::string& name) { _name = name; }
    Node* getOwner() const { return _owner; }
    // Set by Node::addComponent/removeComponent.
    void setOwner(Node* owner) { _owner = owner; }

    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    virtual void onAdd() {}
    virtual void onRemove() {}
    virtual void onEnter() {}
    virtual void onExit() {}
    virtual void update(float dt);

private:
    std::string _name;
    Node* _owner = nullptr;
    bool _enabled = true;
};

} // namespace engine
