#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerConfigChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerConfigChangerObserver.h"

#include <string>

// The test player's loop, speed and direction panel: the collection's, read from the same layout,
// reporting to the test player.
class QOXTestMotionPlayerConfigChanger : public QOXMotionPlayerConfigChanger {
public:
    ENGINE_CREATE_FUNC(QOXTestMotionPlayerConfigChanger)

    // Read from the collection's layout at loop on and speed 1.0; null (with a log line) when the
    // file does not build or its root is of another class.
    static QOXTestMotionPlayerConfigChanger* createFromCcbi();

    // Null when none is set or the one set is no test observer.
    QOXTestMotionPlayerConfigChangerObserver* getObserver() const override;
    // Not retained.
    void setObserver(QOXTestMotionPlayerConfigChangerObserver* observer);

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerConfigChanger"; }
};
