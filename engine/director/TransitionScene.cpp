/*
 * Runs two scenes side by side for a set time, then hands over to the incoming one.
 * initWithDuration retains both scenes, onEnter starts the effect and a timer, and finish asks the
 * director for the replacement. The closing work waits for onExit, which reads _finished to tell a
 * completed transition from an interrupted one. Input is disabled from onEnter to onExit, so the
 * two must stay paired.
 */
#include "engine/director/TransitionScene.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Log.h"

namespace engine {

TransitionScene* TransitionScene::create(float duration, Scene* scene)
{
    auto* transition = new (std::nothrow) TransitionScene();
    if (transition == nullptr) {
        return nullptr;
    }
    if (!transition->initWithDuration(duration, scene)) {
        // The destructor releases whatever initWithDuration had retained before it failed, so the
        // failure paths there need no release of their own.
        delete transition;
        return nullptr;
    }
    transition->autorelease();
    return transition;
}

TransitionScene::~TransitionScene()
{
    if (_inScene) {
        _inScene->release();
    }
    if (_outScene) {
        _outScene->release();
    }
}

bool TransitionScene::initWithDuration(float duration, Scene* scene)
{
    if (scene == nullptr || duration < 0.0f) {
        Log::error("TransitionScene", "needs an incoming scene and a duration of 0 or more");
        return false;
    }
    if (!Scene::init()) {
        return false;
    }
    _duration = duration;
    scene->retain();
    _inScene = scene;
    Scene* running = Director::getInstance()->getRunningScene();
    if (running == scene) {
        Log::error("TransitionScene", "the incoming scene is already running");
        return false;
    }
    if (running == nullptr) {
        // The first scene of the run comes in over nothing.
        running = Scene::create();
        if (running == nullptr) {
            return false;
        }
    }
    running->retain();
    _outScene = running;
    return true;
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    _entered = true;
    getEventDispatcher()->setEnabled(false);
    _outScene->onExitTransitionDidStart();
    // An incoming scene that is already running must not enter a second time.
    if (!_inScene->isRunning()) {
        _inScene->onEnter();
    }
    startTransition();
    // The timer runs on the transition itself and lasts as long as the effect, so finish is
    // reached even when startTransition does nothing.
    runAction(Sequence::create(DelayTime::create(_duration), CallFunc::create([this]() { finish(); })));
}

void TransitionScene::resetScene(Scene* scene)
{
    scene->setPosition(Vec2::ZERO);
    scene->setScale(1.0f);
    scene->setRotation(0.0f);
    scene->setSkewX(0.0f);
    scene->setSkewY(0.0f);
}

void TransitionScene::finish()
{
    if (_finished) {
        return;
    }
    // Set before the director is called, so a repeated call returns early and onExit takes the
    // completed branch.
    _finished = true;
    _inScene->setVisible(true);
    resetScene(_inScene);
    _outScene->setVisible(false);
    // The outgoing scene is reset too, because after a push it can be shown again and would
    // otherwise keep the effect's offset or scale.
    resetScene(_outScene);
    Director::getInstance()->replaceScene(_inScene);
}

void TransitionScene::onExit()
{
    Scene::onExit();
    getEventDispatcher()->setEnabled(true);
    // Undoes the hiding done by finish or by an effect, so the scene is not left invisible if it
    // is used again.
    _outScene->setVisible(true);
    _outScene->onExit();
    if (_finished) {
        _inScene->onEnterTransitionDidFinish();
        return;
    }
    // Replaced before it ended: the incoming scene never takes over.
    _inScene->onExitTransitionDidStart();
    _inScene->onExit();
    _inScene->cleanup();
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    // The outgoing scene is done for good when it left the stack (the transition replaced it);
    // pushed over, it stays for a pop. A transition dropped before it started leaves it alone.
    if (_entered && !Director::getInstance()->isSceneInStack(_outScene)) {
        _outScene->cleanup();
    }
}

void TransitionScene::draw(NullRenderer& renderer, const AffineTransform& nodeToWorld)
{
    Scene::draw(renderer, nodeToWorld);
    // The two scenes are held as pointers rather than added as children here, so they are visited
    // by hand, the top one last.
    Scene* bottom = isInSceneOnTop() ? _outScene : _inScene;
    Scene* top = isInSceneOnTop() ? _inScene : _outScene;
    bottom->visit(renderer, nodeToWorld);
    top->visit(renderer, nodeToWorld);
}

} // namespace engine
