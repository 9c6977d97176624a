#pragma once

#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace testsupport {

// A scene that writes "<name>.enter", "<name>.exit" and "<name>.cleanup" into a shared log as the
// director moves it on and off the stage, so a test can check the order scenes were told. With
// `logEnterFinished` it also writes "<name>.enterFinished" when a transition bringing it in ends.
// The log must outlive the scene.
class LoggedScene : public engine::Scene {
public:
    static LoggedScene* create(const std::string& name, std::vector<std::string>* log, bool logEnterFinished = false);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

private:
    std::vector<std::string>* _log = nullptr;
    bool _logEnterFinished = false;
};

} // namespace testsupport
