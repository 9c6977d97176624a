/*
 * Appends a line to a caller's log at each stage step and passes the step on to the engine's
 * scene.
 */
#include "support/LoggedScene.h"

namespace testsupport {

LoggedScene* LoggedScene::create(const std::string& name, std::vector<std::string>* log, bool logEnterFinished)
{
    auto* scene = engine::createWithInit<LoggedScene>();
    scene->setName(name);
    // The hooks use this pointer unchecked, so it has to be set before the scene is entered.
    scene->_log = log;
    scene->_logEnterFinished = logEnterFinished;
    return scene;
}

void LoggedScene::onEnter()
{
    engine::Scene::onEnter();
    _log->push_back(getName() + ".enter");
}

void LoggedScene::onEnterTransitionDidFinish()
{
    engine::Scene::onEnterTransitionDidFinish();
    if (_logEnterFinished) {
        _log->push_back(getName() + ".enterFinished");
    }
}

void LoggedScene::onExit()
{
    // Logged before the base call, while entering logs after it.
    _log->push_back(getName() + ".exit");
    engine::Scene::onExit();
}

void LoggedScene::cleanup()
{
    _log->push_back(getName() + ".cleanup");
    engine::Scene::cleanup();
}

} // namespace testsupport
