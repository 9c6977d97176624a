#pragma once

#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class NullRenderer;
class Scene;
class Scheduler;

// How the design resolution maps onto the frame (the window). The values are fixed: callers pass
// them as numbers.
enum class ResolutionPolicy {
    // The whole design area is stretched to the frame, each axis on its own.
    ExactFit = 0,
    // The design area is scaled to cover the frame; the overflow is cut (visible < design).
    NoBorder = 1,
    // The design area is scaled to fit inside the frame; the rest is border (visible = design).
    ShowAll = 2,
    // The design height is kept; the width follows the frame's aspect ratio.
    FixedHeight = 3,
    // The design width is kept; the height follows the frame's aspect ratio.
    FixedWidth = 4,
    Unknown = 5,
};

// The one director of the run: the scene stack, the frame loop and the screen geometry. It owns
// the scheduler, the action manager (stepped by the scheduler before anything else), the event
// dispatcher and the null renderer.
//
// Scene switches asked for during a frame (replace, push, pop...) take effect at the frame's
// switch point, after the scheduler has run and before the tree is visited, so the running scene
// never changes under a running callback.
class Director {
public:
    static Director* getInstance();
    // Ends every scene and replaces the director (scheduler, action manager, dispatcher,
    // renderer) with a fresh one, then drains the autorelease pool. For test fixtures.
    static void resetForTests();

    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    // One frame of dt seconds (unscaled): posted main-thread tasks, queued touches and keys, the
    // scheduler with dt times the time scale, the pending scene switch, the visit, the pool drain.
    // Does nothing but the task drain and the pool drain while animation is stopped; after end()
    // the next call tears the scenes down and later calls do nothing more.
    void mainLoop(float dt);

    // ---- scenes -----------------------------------------------------------------------------
    // Null scenes are refused with a log line. runWithScene is for the first scene; with a scene
    // already running it acts as replaceScene.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Popping the last scene ends the director.
    void popScene();
    void popToRootScene();
    // Keeps the bottom `level` scenes; level 0 ends the director, a level at or above the stack
    // size does nothing, a negative level is refused with a log line.
    void popToSceneStackLevel(int level);
    Scene* getRunningScene() const { return _runningScene; }
    Scene* getNextScene() const { return _nextScene; }
    std::size_t getSceneStackSize() const { return _scenesStack.size(); }
    // Whether the running scene gets its clean-up when it is left: true once it is no longer on
    // the stack (replaced or popped), false while it stays under a pushed scene.
    bool isSendCleanupToScene() const;
    bool isSceneInStack(const Scene* scene) const;
    // Asks the frame loop to end the run: the next frame exits and cleans up every scene.
    void end();
    bool hasEnded() const { return _ended; }

    // ---- geometry ---------------------------------------------------------------------------
    // The frame is the window in pixels; the design resolution is the area the game lays out in
    // points; the visible size and origin are the part of the design area the frame shows.
    void setFrameSize(const Size& size);
    const Size& getFrameSize() const { return _frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    void setDesignResolutionSize(float width, float height, int policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }
    // The design size after the policy (the size every scene takes).
    const Size& getWinSize() const { return _winSize; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Frame pixels per design point along each axis.
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }
    // A point of the frame (pixels, y down from the top) in design coordinates (y up).
    Vec2 convertToGL(const Vec2& framePoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return _contentScaleFactor; }

    // ---- timing -----------------------------------------------------------------------------
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return _animating; }
    // The dt of the frame being run, before the time scale.
    float getDeltaTime() const { return _deltaTime; }
    unsigned int getTotalFrames() const { return _totalFrames; }
    void pause();
    void resume();
    bool isPaused() const { return _paused; }

    // ---- services ---------------------------------------------------------------------------
    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }
    NullRenderer* getRenderer() const { return _renderer; }

    // Caches register a function that drops their data; purgeCachedData runs them in
    // registration order. Returns an id for removePurgeHook.
    int addPurgeHook(std::function<void()> hook);
    void removePurgeHook(int id);
    void purgeCachedData();

private:
    Director();
    ~Director();

    void setNextScene();
    void purgeDirector();
    void updateWinSize();

    Scheduler* _scheduler = nullptr;
    ActionManager* _actionManager = nullptr;
    EventDispatcher* _eventDispatcher = nullptr;
    NullRenderer* _renderer = nullptr;

    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    std::vector<Scene*> _scenesStack;
    bool _purgeRequested = false;
    bool _ended = false;

    Size _frameSize{960.0f, 640.0f};
    Size _designSize{960.0f, 640.0f};
    Size _winSize{960.0f, 640.0f};
    ResolutionPolicy _policy = ResolutionPolicy::Unknown;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _contentScaleFactor = 1.0f;

    double _animationInterval = 1.0 / 60.0;
    bool _animating = true;
    bool _paused = false;
    float _deltaTime = 0.0f;
    unsigned int _totalFrames = 0;

    struct PurgeHook {
        int id = 0;
        std::function<void()> hook;
    };
    std::vector<PurgeHook> _purgeHooks;
    int _nextPurgeHookId = 1;
};

} // namespace engine
