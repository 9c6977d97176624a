/*
 * Runs the game frame by frame and keeps the stack of scenes. Requests to replace, push or pop
 * change the stack at once but only note the scene to show in _nextScene; mainLoop makes the
 * switch through setNextScene. Each stack slot holds one reference on its scene and _runningScene
 * holds another, while _nextScene holds none. end() raises a flag that the next mainLoop call
 * turns into a teardown through purgeDirector. The geometry setters feed updateWinSize, whose
 * window size and scales the visible area and both point conversions read.
 */
#include "engine/director/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/director/ActionManager.h"
#include "engine/director/Scheduler.h"
#include "engine/director/TransitionScene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThread.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Director* g_director = nullptr;

} // namespace

Director* Director::getInstance()
{
    if (g_director == nullptr) {
        // g_director is set only after the constructor returns, so nothing built in there may call
        // getInstance: it would start another construction, and so on without end.
        g_director = new Director();
    }
    return g_director;
}

void Director::resetForTests()
{
    std::vector<PurgeHook> hooks;
    int nextHookId = 1;
    if (g_director != nullptr) {
        g_director->purgeDirector();
        // The hooks and the id counter move over together: ids handed out before the reset still
        // remove their hook, and new ids can't collide with them.
        hooks = std::move(g_director->_purgeHooks);
        nextHookId = g_director->_nextPurgeHookId;
        // Objects released by the teardown may still sit in the pool; drain it while the old
        // services are alive, then once more after they are gone.
        AutoreleasePool::getInstance().clear();
        // g_director still points to the old director while its destructor runs, so a getInstance
        // call made on the way doesn't build a second one.
        delete g_director;
        g_director = nullptr;
    }
    AutoreleasePool::getInstance().clear();
    Director* fresh = getInstance();
    // Caches register their purge hooks once for the run; a fresh director keeps them.
    fresh->_purgeHooks = std::move(hooks);
    fresh->_nextPurgeHookId = nextHookId;
}

Director::Director()
{
    _scheduler = new Scheduler();
    _actionManager = new ActionManager();
    _eventDispatcher = new EventDispatcher();
    _renderer = new NullRenderer();
    ActionManager* actions = _actionManager;
    // The manager is the key of the entry as well as the object retained during the call.
    _scheduler->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions, Scheduler::PRIORITY_SYSTEM, false,
                               actions);
    updateWinSize();
}

Director::~Director()
{
    purgeDirector();
    // The scheduler's entry holds bare pointers to the manager, so it has to go before the manager
    // is released.
    _scheduler->unscheduleUpdate(_actionManager);
    _eventDispatcher->release();
    _actionManager->release();
    _scheduler->release();
    delete _renderer;
}

void Director::mainLoop(float dt)
{
    // end() is carried out here, before the frame runs any task or callback, so no scene is torn
    // down beneath its own code. _ended then makes this call and the later ones stop after the
    // pool drain.
    if (_purgeRequested) {
        _purgeRequested = false;
        purgeDirector();
        _ended = true;
    }
    bool running = !_ended && _animating;
    // A pause stops the scheduler, and the actions with it, but input, scene switches and the
    // visit go on.
    bool stepping = running && !_paused;
    if (stepping) {
        // What the posted tasks and the input handlers schedule or run waits for the next
        // frame's dt: this frame's dt is time that passed before them.
        _scheduler->beginFrame();
        _actionManager->beginFrame();
    }
    MainThread::drain();
    if (!running) {
        AutoreleasePool::getInstance().clear();
        return;
    }
    _deltaTime = std::max(0.0f, dt);
    _eventDispatcher->dispatchQueuedInput();
    if (stepping) {
        _scheduler->update(_deltaTime);
    }
    if (_nextScene != nullptr) {
        setNextScene();
    }
    _renderer->beginFrame();
    if (_runningScene != nullptr) {
        _runningScene->visit(*_renderer, AffineTransform::IDENTITY);
    }
    ++_totalFrames;
    AutoreleasePool::getInstance().clear();
}

// ---- scenes ---------------------------------------------------------------------------------

void Director::runWithScene(Scene* scene)
{
    if (scene == nullptr) {
        Log::error("Director", "runWithScene: the scene is null");
        return;
    }
    if (_runningScene != nullptr || !_scenesStack.empty()) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
    // The one place that clears _ended: after a finished end(), a scene given to pushScene alone
    // would get no frames.
    _ended = false;
}

void Director::replaceScene(Scene* scene)
{
    if (scene == nullptr) {
        Log::error("Director", "replaceScene: the scene is null");
        return;
    }
    if (_scenesStack.empty()) {
        pushScene(scene);
        return;
    }
    if (scene == _nextScene) {
        return;
    }
    // A switch asked for earlier in the frame is dropped with the scene it would have shown.
    RefPtr<Scene> dropped(_nextScene != _runningScene ? _nextScene : nullptr);
    // Retained before the old top is released, because both may be the same scene, whose last
    // reference could otherwise go in between.
    scene->retain();
    _scenesStack.back()->release();
    _scenesStack.back() = scene;
    _nextScene = scene;
    // With A running, replaceScene(B) and then replaceScene(C) in one frame leave C on the stack.
    // B never becomes the running scene, so setNextScene won't clean it up and it is done here.
    if (dropped && !isSceneInStack(dropped.get())) {
        // One that already entered (the incoming scene of a transition) leaves first.
        if (dropped->isRunning()) {
            dropped->onExit();
        }
        dropped->cleanup();
    }
}

void Director::pushScene(Scene* scene)
{
    if (scene == nullptr) {
        Log::error("Director", "pushScene: the scene is null");
        return;
    }
    scene->retain();
    _scenesStack.push_back(scene);
    // The slot's reference keeps the scene alive until the switch. The scene below stays on the
    // stack, which tells setNextScene to exit it without a clean-up.
    _nextScene = scene;
}

void Director::popScene()
{
    if (_scenesStack.empty()) {
        Log::error("Director", "popScene: no scene to pop");
        return;
    }
    _scenesStack.back()->release();
    _scenesStack.pop_back();
    if (_scenesStack.empty()) {
        end();
        return;
    }
    _nextScene = _scenesStack.back();
}

void Director::popToRootScene()
{
    popToSceneStackLevel(1);
}

// With A, B, C and D on the stack, D running and level 2, D is popped but left for the switch to
// exit, C is cleaned up here and B becomes the next scene.
void Director::popToSceneStackLevel(int level)
{
    if (level < 0) {
        Log::error("Director", "popToSceneStackLevel: the level is negative");
        return;
    }
    if (level == 0) {
        end();
        return;
    }
    auto wanted = static_cast<std::size_t>(level);
    if (wanted >= _scenesStack.size()) {
        return;
    }
    // The top scene is the one running (or about to run): it leaves at the switch point like
    // any replaced scene. The ones between it and the kept level never run again.
    Scene* top = _scenesStack.back();
    top->retain();
    _scenesStack.back()->release();
    _scenesStack.pop_back();
    while (_scenesStack.size() > wanted) {
        Scene* current = _scenesStack.back();
        // The running scene sits below the top when another was pushed over it in this frame.
        // setNextScene will exit and clean it up, so doing it here would run both twice.
        if (current->isRunning() && current != _runningScene) {
            current->onExit();
        }
        if (current != _runningScene) {
            current->cleanup();
        }
        _scenesStack.pop_back();
        current->release();
    }
    if (top != _runningScene && top->isRunning()) {
        top->onExit();
    }
    if (top != _runningScene) {
        top->cleanup();
    }
    top->release();
    _nextScene = _scenesStack.back();
}

void Director::setNextScene()
{
    bool nextIsTransition = dynamic_cast<TransitionScene*>(_nextScene) != nullptr;
    // Happens, for example, after a push and a pop within one frame: the running scene goes on
    // without an exit and a new entry.
    if (_nextScene == _runningScene) {
        _nextScene = nullptr;
        return;
    }
    // A transition takes over the outgoing scene's exit itself. A scene that left the stack is
    // done for good; one that stays (pushed over) only exits and enters again when uncovered.
    if (!nextIsTransition && _runningScene != nullptr) {
        _runningScene->onExitTransitionDidStart();
        _runningScene->onExit();
        if (!isSceneInStack(_runningScene)) {
            _runningScene->cleanup();
        }
    }
    if (_runningScene != nullptr) {
        // Gives back the reference taken when this scene became the running one. It may be the
        // last, so it goes after the exit calls.
        _runningScene->release();
    }
    _runningScene = _nextScene;
    _runningScene->retain();
    _nextScene = nullptr;
    // After a transition the incoming scene has already entered (and hears that the transition
    // finished from the transition's exit); any other scene enters now.
    if (!_runningScene->isRunning()) {
        _runningScene->onEnter();
        _runningScene->onEnterTransitionDidFinish();
    }
}

bool Director::isSendCleanupToScene() const
{
    return _runningScene != nullptr && !isSceneInStack(_runningScene);
}

bool Director::isSceneInStack(const Scene* scene) const
{
    return std::find(_scenesStack.begin(), _scenesStack.end(), scene) != _scenesStack.end();
}

void Director::end()
{
    _purgeRequested = true;
}

void Director::purgeDirector()
{
    Scene* running = _runningScene;
    _runningScene = nullptr;
    if (running != nullptr) {
        if (running->isRunning()) {
            running->onExitTransitionDidStart();
            running->onExit();
        }
        running->cleanup();
    }
    _nextScene = nullptr;
    std::vector<Scene*> stack;
    // The swap empties the stack first, so exit and clean-up code that touches the stack can't
    // disturb the loop, which goes from the top scene down.
    stack.swap(_scenesStack);
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it != running) {
            if ((*it)->isRunning()) {
                (*it)->onExit();
            }
            (*it)->cleanup();
        }
        (*it)->release();
    }
    // Released last, so that the loop above compares its slots with a scene that is still alive.
    if (running != nullptr) {
        running->release();
    }
    // Drops what the scenes left behind on exit. Updates at PRIORITY_SYSTEM stay, among them the
    // action manager's, so a new scene can run afterwards.
    _scheduler->unscheduleAll();
    _actionManager->removeAllActions();
    _eventDispatcher->removeAllEventListeners();
}

// ---- geometry -------------------------------------------------------------------------------

void Director::setFrameSize(const Size& size)
{
    if (size.width <= 0.0f || size.height <= 0.0f) {
        Log::error("Director", "setFrameSize: the size must be positive");
        return;
    }
    _frameSize = size;
    updateWinSize();
}

void Director::setDesignResolutionSize(float width, float height, int policy)
{
    if (policy < 0 || policy > static_cast<int>(ResolutionPolicy::FixedWidth)) {
        Log::error("Director", "setDesignResolutionSize: unknown resolution policy");
        return;
    }
    setDesignResolutionSize(width, height, static_cast<ResolutionPolicy>(policy));
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0.0f || height <= 0.0f || policy == ResolutionPolicy::Unknown) {
        Log::error("Director", "setDesignResolutionSize: needs a positive size and a known policy");
        return;
    }
    _designSize = Size(width, height);
    _policy = policy;
    updateWinSize();
}

void Director::updateWinSize()
{
    if (_policy == ResolutionPolicy::Unknown) {
        // No design resolution: one point per pixel.
        _winSize = _frameSize;
        _scaleX = 1.0f;
        _scaleY = 1.0f;
        return;
    }
    // Take a 1920 x 1080 frame and a 960 x 640 design area: the axis scales are 2 and 1.6875.
    // NoBorder uses 2 on both axes, ShowAll uses 1.6875, and ExactFit keeps one scale for each
    // axis; all three leave the window size at 960 x 640.
    Size design = _designSize;
    float scaleX = _frameSize.width / design.width;
    float scaleY = _frameSize.height / design.height;
    switch (_policy) {
    case ResolutionPolicy::NoBorder:
        scaleX = scaleY = std::max(scaleX, scaleY);
        break;
    case ResolutionPolicy::ShowAll:
        scaleX = scaleY = std::min(scaleX, scaleY);
        break;
    case ResolutionPolicy::FixedHeight:
        scaleX = scaleY;
        // As many points as the frame holds at the height's scale, rounded up so that no strip is
        // left over: 1920 / 1.6875 = 1137.8 becomes 1138.
        design.width = std::ceil(_frameSize.width / scaleX);
        break;
    case ResolutionPolicy::FixedWidth:
        scaleY = scaleX;
        design.height = std::ceil(_frameSize.height / scaleY);
        break;
    case ResolutionPolicy::ExactFit:
    case ResolutionPolicy::Unknown:
        break;
    }
    _scaleX = scaleX;
    _scaleY = scaleY;
    _winSize = design;
}

Size Director::getVisibleSize() const
{
    if (_policy == ResolutionPolicy::NoBorder) {
        return Size(_frameSize.width / _scaleX, _frameSize.height / _scaleY);
    }
    return _winSize;
}

Vec2 Director::getVisibleOrigin() const
{
    if (_policy == ResolutionPolicy::NoBorder) {
        Size visible = getVisibleSize();
        // The hidden part is split evenly: with 960 x 540 of 960 x 640 points visible, the origin
        // is (0, 50).
        return Vec2((_winSize.width - visible.width) / 2.0f, (_winSize.height - visible.height) / 2.0f);
    }
    return Vec2::ZERO;
}

Vec2 Director::convertToGL(const Vec2& framePoint) const
{
    // The design area is centred in the frame; what is left over is border (show all) or cut
    // (no border) equally on both sides.
    float offsetX = (_frameSize.width - _winSize.width * _scaleX) / 2.0f;
    // Border gives positive offsets and cut gives negative ones. For a 1920 x 1080 frame and a 960
    // x 640 design, ShowAll has offsetX 150, so pixel (150, 0) becomes (0, 640). NoBorder has
    // offsetY -100, so pixel (0, 0) becomes (0, 590), the top of the visible area.
    float offsetY = (_frameSize.height - _winSize.height * _scaleY) / 2.0f;
    float x = (framePoint.x - offsetX) / _scaleX;
    float y = (framePoint.y - offsetY) / _scaleY;
    return Vec2(x, _winSize.height - y);
}

Vec2 Director::convertToUI(const Vec2& glPoint) const
{
    float offsetX = (_frameSize.width - _winSize.width * _scaleX) / 2.0f;
    float offsetY = (_frameSize.height - _winSize.height * _scaleY) / 2.0f;
    // The inverse of convertToGL, so y is flipped before it is scaled: in the NoBorder case (640 -
    // 590) * 2 - 100 leads back to 0.
    return Vec2(glPoint.x * _scaleX + offsetX, (_winSize.height - glPoint.y) * _scaleY + offsetY);
}

void Director::setContentScaleFactor(float factor)
{
    if (factor <= 0.0f) {
        Log::error("Director", "setContentScaleFactor: the factor must be positive");
        return;
    }
    _contentScaleFactor = factor;
}

// ---- timing ---------------------------------------------------------------------------------

void Director::setAnimationInterval(double seconds)
{
    if (seconds <= 0.0) {
        Log::error("Director", "setAnimationInterval: the interval must be positive");
        return;
    }
    _animationInterval = seconds;
}

void Director::startAnimation()
{
    _animating = true;
}

// Takes effect with the next mainLoop call and goes further than pause(): input, scene switches
// and the visit stop too.
void Director::stopAnimation()
{
    _animating = false;
}

void Director::pause()
{
    _paused = true;
}

void Director::resume()
{
    _paused = false;
}

// ---- services -------------------------------------------------------------------------------

int Director::addPurgeHook(std::function<void()> hook)
{
    if (!hook) {
        Log::error("Director", "addPurgeHook: the hook is empty");
        return 0;
    }
    // Ids start at 1, which leaves 0 free to report a refused hook.
    int id = _nextPurgeHookId++;
    _purgeHooks.push_back(PurgeHook{id, std::move(hook)});
    return id;
}

void Director::removePurgeHook(int id)
{
    std::erase_if(_purgeHooks, [id](const PurgeHook& h) { return h.id == id; });
}

void Director::purgeCachedData()
{
    // Works on a copy, so a hook may add or remove hooks. One removed during the run is still
    // called this time, and one added waits for the next purge.
    std::vector<PurgeHook> hooks = _purgeHooks;
    for (const PurgeHook& hook : hooks) {
        hook.hook();
    }
}

} // namespace engine
