#pragma once

#include "engine/java/GameActivityJava.h"
#include "engine/java/JavaCallRecorder.h"

namespace engine {

// The headless game activity: records every call and keeps the busy indicator's state as the
// activity would, so isProgressShow() is true from progressShow() or miniProgressShow() until
// progressFinish().
class HeadlessGameActivityJava : public GameActivityJava, public JavaCallRecorder {
public:
    HeadlessGameActivityJava();

    bool glSurfaceViewVisible() override;
    bool glSurfaceViewInvisible() override;
    bool sGcmRegister() override;
    bool requestReview() override;
    bool sShowDialog(const std::string& kind, const std::string& message) override;

    bool progressShow() override;
    bool miniProgressShow() override;
    std::optional<bool> isProgressShow() override;
    bool progressFinish() override;

private:
    bool _progressShowing = false;
};

} // namespace engine
