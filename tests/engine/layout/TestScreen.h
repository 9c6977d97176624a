/*
 * Recording doubles for tests of the layout loader's callbacks. The screen and the owner answer a
 * hook when the target is the object itself and otherwise give false or an empty handler, which is
 * how a caller learns that nothing was taken; the fallback assigner takes whatever reaches it.
 * Accepted calls land in public containers that a test reads afterwards. Node and sender pointers
 * are kept raw, so the records hold no reference to what they name. Handlers handed out capture
 * `this`, so the object has to outlive them.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/AnimationManagerDelegate.h"
#include "engine/layout/CallFuncSelectorResolver.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/NodeLoaderListener.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace layouttest {

// A screen class as the game writes them: a layer that binds its own members, takes custom
// properties, resolves selectors and timeline callbacks and hears completed timelines. It
// records everything it is told, in order, in `events`.
class TestScreen : public engine::Layer,
                   public engine::MemberVariableAssigner,
                   public engine::SelectorResolver,
                   public engine::CallFuncSelectorResolver,
                   public engine::NodeLoaderListener,
                   public engine::AnimationManagerDelegate {
public:
    static TestScreen* create() { return engine::createWithInit<TestScreen>(); }

    bool onAssignMember(engine::Ref* target, const std::string& name, engine::Node* node) override
    {
        // `rfind(..., 0) == 0` is a prefix test: "declinedLabel" is refused even with this screen
        // as target, while "label_declined" is taken. A refusal returns before anything is
        // recorded, so it leaves no trace in `members` or `events`.
        if (target != this || name.rfind("declined", 0) == 0) {
            return false;
        }
        // A repeated name replaces the earlier node here, while `events` keeps a line for each
        // call.
        members[name] = node;
        // The suffix fixes whether the node already had its children at the moment it was bound:
        // "member title with children" against plain "member title".
        events.push_back("member " + name + (node->getChildrenCount() ? " with children" : ""));
        return true;
    }

    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override
    {
        if (target != this) {
            return false;
        }
        // A list of pairs rather than a map, so a property given twice is seen twice and in order.
        properties.emplace_back(name, value);
        events.push_back("property " + name);
        return true;
    }

    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override
    {
        if (target != this || name != "onPress") {
            return {};
        }
        return [this](engine::Ref* sender) { pressed.push_back(sender); };
    }

    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override
    {
        if (target != this || name != "onControl") {
            return {};
        }
        return [this](engine::Ref* sender, int event) { controlled.emplace_back(sender, event); };
    }

    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override
    {
        if (target != this || name != "onHalfway") {
            return {};
        }
        // The running sequence is looked up when the callback fires, not when the selector is
        // resolved, so the event tells which timeline fired it.
        return [this](engine::Node* node) {
            callbackNodes.push_back(node);
            events.push_back("callback at " + runningName());
        };
    }

    void onNodeLoaded(engine::Node* node, engine::NodeLoader*) override
    {
        // Gives "loaded running 'intro'" for this screen and "loaded other running 'intro'" for a
        // different node.
        events.push_back(std::string("loaded") + (node == this ? "" : " other") + " running '" + runningName() + "'");
    }

    void completedAnimationSequenceNamed(const char* name) override
    {
        // Stored as a std::string, so the record does not depend on how long the caller's `name`
        // lives; `name` must not be null.
        completed.push_back(name);
        // Noted before `onCompleted` runs, because that hook may start another sequence and change
        // the answer.
        runningAtCompletion.push_back(runningName());
        if (onCompleted) {
            onCompleted(name);
        }
    }

    engine::AnimationManager* manager() const { return engine::AnimationManager::getFromNode(this); }

    // The fallback text lets events be recorded while the screen has no manager yet.
    std::string runningName() const { return manager() ? manager()->getRunningSequenceName() : "(no manager)"; }

    std::map<std::string, engine::Node*> members;
    std::vector<std::pair<std::string, engine::Value>> properties;
    std::vector<engine::Ref*> pressed;
    std::vector<std::pair<engine::Ref*, int>> controlled;
    std::vector<engine::Node*> callbackNodes;
    std::vector<std::string> completed;
    std::vector<std::string> runningAtCompletion;
    std::vector<std::string> events;
    // Optional hook for a test to act from inside the completion call; left empty, it is skipped.
    std::function<void(const std::string&)> onCompleted;
};

// The loader the game would write for it: the layer loader with its own createNode.
class TestScreenLoader : public engine::LayerLoader {
public:
    static TestScreenLoader* create()
    {
        auto* loader = new TestScreenLoader();
        // Hands the creating reference to the autorelease pool, so a caller that wants to keep the
        // loader must retain it.
        loader->autorelease();
        return loader;
    }

    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return TestScreen::create(); }
};

// An owner that is not a node, binding members and selectors to itself.
class TestOwner : public engine::Ref, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    TestOwner() = default;

    bool onAssignMember(engine::Ref* target, const std::string& name, engine::Node* node) override
    {
        // Unlike the screen, the owner has no declined names: its own target is the sole
        // condition.
        if (target != this) {
            return false;
        }
        members[name] = node;
        return true;
    }

    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override
    {
        if (target != this || name != "onOwnerPress") {
            return {};
        }
        return [this](engine::Ref* sender) { pressed.push_back(sender); };
    }

    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override
    {
        if (target != this || name != "onOwnerControl") {
            return {};
        }
        return [this](engine::Ref* sender, int event) { controlled.emplace_back(sender, event); };
    }

    std::map<std::string, engine::Node*> members;
    std::vector<engine::Ref*> pressed;
    std::vector<std::pair<engine::Ref*, int>> controlled;
};

// The reader's own assigner: takes whatever the file's targets declined, with the target it got.
class FallbackAssigner : public engine::MemberVariableAssigner {
public:
    bool onAssignMember(engine::Ref* target, const std::string& name, engine::Node* node) override
    {
        // Returning true unconditionally ends the search here; the target is stored so that a test
        // can tell whose member was declined.
        members.push_back({target, name, node});
        return true;
    }

    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override
    {
        properties.push_back({target, name, value});
        return true;
    }

    struct Member {
        engine::Ref* target;
        std::string name;
        engine::Node* node;
    };
    struct Property {
        engine::Ref* target;
        std::string name;
        engine::Value value;
    };
    std::vector<Member> members;
    std::vector<Property> properties;
};

} // namespace layouttest
