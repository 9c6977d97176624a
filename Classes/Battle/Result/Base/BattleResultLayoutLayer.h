#pragma once

#include "Battle/Result/Base/BattleResultMember.h"
#include "Core/Layout/KWCCBAnimationManagerDelegate.h"
#include "Core/Scene/KWLayer.h"

#include "engine/layout/CallFuncSelectorResolver.h"
#include "engine/layout/MemberVariableAssigner.h"
#include "engine/layout/SelectorResolver.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string>

class BattleResultData;

namespace engine {
class AnimationManager;
class NodeLoader;
class Ref;
} // namespace engine

// What every layout-built layer of the quest result shares: it is read from its layout file with
// its own node loader registered for that read only, keeps the file's animation manager (not
// retained: it lives on the layer) as whose delegate it hears its timelines end, binds nothing
// unless a subclass says so, and hands every completion it hears, its own and those passed up to
// it, to the nearest ancestor that is a completion delegate, which is how the one who sequences
// the pages learns of their "end".
class BattleResultLayoutLayer : public KWLayer,
                                public engine::SelectorResolver,
                                public engine::CallFuncSelectorResolver,
                                public engine::MemberVariableAssigner,
                                public KWCCBAnimationManagerDelegate {
public:
    static constexpr const char* kDecideSound = "sounds/web/se/dec.mp3";

    ~BattleResultLayoutLayer() override;

    // ---- layout bindings: none binds anything here -----------------------------------------
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // A timeline of the layer's own layout has ended: the two-argument form with the layer as node.
    void completedAnimationSequenceNamed(const char* name) override;
    // handleCompletion, then the notice goes up unchanged.
    void completedAnimationSequenceNamed(const char* name, engine::Node* node) override;

    // Lets go of the animation manager's notices before the engine's exit.
    void onExit() override;

    engine::AnimationManager* getAnimationManager() const { return _animationManager; }
    // Plays a timeline of the layer's own layout; false (nothing played) without the manager or
    // when the layout has no timeline of that name.
    bool runTimeline(const char* name);

    // The result data of the running result scene; null when no result scene runs or it has none.
    static BattleResultData* runningResultData();
    // Plays the decide sound of the result's buttons.
    static void playDecideSound();

protected:
    BattleResultLayoutLayer() = default;

    // Adds a disabled task to the layer's task component ("task"), made on first use, where the
    // auto cycle of the result scene finds it; false when the component cannot be made.
    bool addTask(const char* name, std::function<void()> callback);

    // The layer's own handling of a completion, before it goes up; nothing here.
    virtual void handleCompletion(const std::string& name, engine::Node* node);

    // The root of the layout file read with `loader` registered under `loaderName`, when it is a
    // T: made the delegate of its file's animation manager. Null (with a log line naming the file)
    // when the file is missing, does not build or its root is of another class.
    template <typename T> static T* readFromCcbi(const char* file, const char* loaderName, engine::NodeLoader* loader)
    {
        auto* layer = dynamic_cast<T*>(readLayoutRoot(file, loaderName, loader));
        if (layer == nullptr) {
            logUnreadable(file);
            return nullptr;
        }
        layer->keepAnimationManager();
        return layer;
    }

    // Keeps a node of the layout, retained, in the member when it is of the member's kind; false
    // (the member unchanged) otherwise.
    template <typename T> static bool bindMember(T*& member, engine::Node* node)
    {
        return BattleResultMember::bind(member, node);
    }
    template <typename T> static void releaseMember(T*& member) { BattleResultMember::release(member); }

private:
    static engine::Node* readLayoutRoot(const char* file, const char* loaderName, engine::NodeLoader* loader);
    static void logUnreadable(const char* file);
    void keepAnimationManager();

    engine::AnimationManager* _animationManager = nullptr;
};
