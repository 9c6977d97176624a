#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Action;
class ActionManager;
class Component;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class NullRenderer;
class Scene;
class Scheduler;
class SpriteFrame;
class Touch;

// A member function called by the scheduler with the frame time, as in
// `schedule(ENGINE_SCHEDULE_SELECTOR(MyLayer::tick), 0.5f)`.
using SEL_SCHEDULE = void (Ref::*)(float);
// A scheduled function with a key of its own (lambdas, callbacks of objects that are not nodes).
using ScheduleCallback = std::function<void(float)>;

#define ENGINE_SCHEDULE_SELECTOR(selector) static_cast<::engine::SEL_SCHEDULE>(&selector)

// Repeat count meaning "until unscheduled".
inline constexpr unsigned int kRepeatForever = 0xfffffffeu;

// The element of every scene tree. A node owns its children (one reference each), keeps them in
// draw order (local z order, then insertion order for equal z), places itself in its parent's
// space through position, anchor point, scale, rotation and skew, and forwards its actions and
// schedules to the director's action manager and scheduler. Coordinates put the origin at the
// bottom left with y up; rotation is in degrees, clockwise-positive.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    // Use create(); the constructor is public for createWithInit<T>() only.
    Node();
    virtual bool init();
    ~Node() override;

    // ---- dynamic type test ------------------------------------------------------------------
    template <typename T> bool isKindOf() const
    {
        if constexpr (std::is_base_of_v<T, Node>) {
            return true;
        } else {
            return dynamic_cast<const T*>(this) != nullptr;
        }
    }
    template <typename T> T* as()
    {
        if constexpr (std::is_base_of_v<T, Node>) {
            return this;
        } else {
            return dynamic_cast<T*>(this);
        }
    }

    // ---- the tree ---------------------------------------------------------------------------
    // Adding a null child, the node itself, or a child that already has a parent is refused with a
    // log line. A child added to a running parent enters the stage at once.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <typename T> T* getChildByTag(int tag) const { return dynamic_cast<T*>(getChildByTag(tag)); }
    template <typename T> T* getChildByName(const std::string& name) const
    {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Children in draw order (sorted lazily: sortAllChildren() is called first).
    const std::vector<Node*>& getChildren() const;
    std::size_t getChildrenCount() const { return _children.size(); }
    Node* getParent() const { return _parent; }
    // Set by addChild/removeChild; calling it by hand does not move the node between children lists.
    virtual void setParent(Node* parent) { _parent = parent; }

    // With clean-up, the removed nodes' actions and schedules are stopped for good; without, they
    // are only paused by the exit and resume when the node enters a running tree again.
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    // Moves a child to a new z order; it goes after the children already at that z.
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void sortAllChildren();

    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return _localZOrder; }
    // Old name of setLocalZOrder, kept for callers that use it.
    void setZOrder(int zOrder) { setLocalZOrder(zOrder); }
    int getZOrder() const { return _localZOrder; }
    // Draw order across the whole scene: a higher global z draws (and is touched) above a lower
    // one whatever the tree; equal global z falls back to tree order.
    virtual void setGlobalZOrder(float globalZOrder) { _globalZOrder = globalZOrder; }
    float getGlobalZOrder() const { return _globalZOrder; }
    unsigned int getOrderOfArrival() const { return _orderOfArrival; }

    virtual void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    virtual void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }
    void setUserData(void* userData) { _userData = userData; }
    void* getUserData() const { return _userData; }
    // The user object is retained until replaced or the node dies.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return _userObject; }

    // ---- geometry ---------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    // Normalised: (0, 0) the bottom-left corner of the content, (1, 1) the top right.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the content's bottom-left corner (scale and rotation still
    // turn about the anchor). Scenes and layers set it.
    virtual void ignoreAnchorPointForPosition(bool ignore);
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition(ignore); }
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return _contentSize; }

    // A negative scale mirrors along that axis.
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; callers that use it keep both axes equal.
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, clockwise-positive.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }
    // Degrees; skew x leans vertical lines, skew y leans horizontal ones.
    virtual void setSkewX(float degrees);
    virtual void setSkewY(float degrees);
    float getSkewX() const { return _skewX; }
    float getSkewY() const { return _skewY; }

    virtual void setVisible(bool visible) { _visible = visible; }
    bool isVisible() const { return _visible; }

    // ---- colour and opacity -----------------------------------------------------------------
    // The displayed values are the own values multiplied by the parent's displayed ones when the
    // parent cascades (both cascades are off by default).
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return _realOpacity; }
    std::uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);

    // ---- transforms -------------------------------------------------------------------------
    virtual AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // World (scene) points to this node's space, whose origin is the content's bottom-left corner;
    // the AR forms measure from the anchor point instead. A node squashed to nothing (scaled to 0
    // on an axis, itself or an ancestor) holds no point: the result is not finite (Vec2::isFinite)
    // and lies in no rectangle, so no hit test passes.
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The touch's current location in this node's space; zero for a null touch.
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;
    Rect boundingBox() const { return getBoundingBox(); }

    // ---- life cycle -------------------------------------------------------------------------
    // Subclasses call the base first (onExit/onExitTransitionDidStart: the base last is also
    // fine). Entering resumes the node's actions, schedules and listeners; exiting pauses them.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops the node's actions and schedules for good, then its children's.
    virtual void cleanup();
    // True between onEnter and onExit.
    bool isRunning() const { return _running; }
    // The scene this node is in, or null.
    Scene* getScene() const;

    // ---- drawing ----------------------------------------------------------------------------
    // Visits the visible subtree in draw order: children below z 0, this node, the rest.
    virtual void visit(NullRenderer& renderer, const AffineTransform& parentToWorld);
    // Records this node as drawn; kinds with their own drawing add to it.
    virtual void draw(NullRenderer& renderer, const AffineTransform& nodeToWorld);

    // ---- actions ----------------------------------------------------------------------------
    // Starts the action on this node and returns it; null gives null and a log line.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;
    void setActionManager(ActionManager* actionManager);
    ActionManager* getActionManager() const { return _actionManager; }

    // ---- scheduling -------------------------------------------------------------------------
    // The per-frame update() call; lower priorities run first.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    // Interval 0 means every frame; repeat counts the calls after the first (kRepeatForever: until
    // unscheduled); delay postpones the first call. Scheduling again updates the interval.
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;

    void schedule(const ScheduleCallback& callback, const std::string& key);
    void schedule(const ScheduleCallback& callback, float interval, const std::string& key);
    void schedule(const ScheduleCallback& callback, float interval, unsigned int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(const ScheduleCallback& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;

    // Every selector and keyed callback, and the per-frame update.
    void unscheduleAllCallbacks();
    void unscheduleAllSelectors() { unscheduleAllCallbacks(); }
    void setScheduler(Scheduler* scheduler);
    Scheduler* getScheduler() const { return _scheduler; }

    // Pauses (resumes) this node's actions, schedules and touch listeners, not its children's.
    virtual void pause();
    virtual void resume();
    void pauseSchedulerAndActions() { pause(); }
    void resumeSchedulerAndActions() { resume(); }

    // ---- components -------------------------------------------------------------------------
    // Components are kept by name (unique per node); adding a null one, one without a name, one
    // already owned, or a second one of the same name is refused with false.
    bool addComponent(Component* component);
    Component* getComponent(const std::string& name) const;
    bool removeComponent(const std::string& name);
    bool removeComponent(Component* component);
    void removeAllComponents();

    // ---- events -----------------------------------------------------------------------------
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    // ---- shader program ----------------------------------------------------------------------
    // The program the node would be drawn with. A node starts with none of its own and is drawn
    // with the standard program; setting one gives the node a fresh state (uniforms unset), and a
    // null program goes back to the standard one.
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const;
    // The node's own state, made for the standard program on first ask.
    GLProgramState* getGLProgramState();
    GLProgramState* getGLProgramStateIfAny() const { return _glProgramState; }
    void setGLProgramState(GLProgramState* state);

    // ---- hooks for node kinds ---------------------------------------------------------------
    // Shows a sprite frame; Animate calls it on its target. Nodes that show no frames ignore it.
    virtual void setSpriteFrame(SpriteFrame* frame);
    // The class name dumpTree prints.
    virtual std::string getDumpClassName() const { return "Node"; }
    // The text a label shows, for dumpTree; empty for nodes without text.
    virtual std::string getDumpText() const { return {}; }
    // Extra " key=value" fields a kind appends to its dumpTree line (a sprite's frame, say).
    virtual std::string getDumpExtra() const { return {}; }

protected:
    // Called when the content size, anchor, position, scale, rotation or skew changed.
    void markTransformDirty()
    {
        _transformDirty = true;
        _linearDirty = true;
    }

private:
    // Called when only the position, anchor, content size or anchor use changed: the linear part
    // of the transform stays.
    void markPlacementDirty() { _transformDirty = true; }
    void insertChild(Node* child, int localZOrder);
    void detachChild(std::size_t index, bool cleanup);
    void updateCascadeColorFromParent();
    void updateCascadeOpacityFromParent();

    // The frame's visit reads these of every node, every frame: with the reference count they
    // fill the first 64 bytes (the flags sit in the padding after the count). The geometry that
    // actions change and a dirty transform is made from follows; what only set-up, searches and
    // dumps read comes after it. (Aligning the class to a cache line measured slower: the aligned
    // allocations scatter the nodes.)
    bool _visible = true;
    mutable bool _transformDirty = true;
    mutable bool _reorderChildDirty = false;
    bool _ignoreAnchorPointForPosition = false;
    mutable AffineTransform _transform;

protected:
    std::vector<Node*> _children;
    Node* _parent = nullptr;
    bool _running = false;

private:
    bool _transitionFinished = false;
    // The scale, rotation or skew changed since the transform's linear part (a to d) was made.
    mutable bool _linearDirty = true;
    int _localZOrder = 0;
    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    float _skewX = 0.0f;
    float _skewY = 0.0f;

    float _globalZOrder = 0.0f;
    unsigned int _orderOfArrival = 0;
    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;

    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    std::uint8_t _realOpacity = 255;
    std::uint8_t _displayedOpacity = 255;
    bool _cascadeColorEnabled = false;
    bool _cascadeOpacityEnabled = false;

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    std::vector<Component*> _components;
    GLProgramState* _glProgramState = nullptr;

    // The action manager's record of this node (its actions and pause), so that the manager finds
    // it without a search however many nodes it serves. Only ActionManager reads or writes it.
    friend class ActionManager;
    void* _actionRecord = nullptr;
};

} // namespace engine
