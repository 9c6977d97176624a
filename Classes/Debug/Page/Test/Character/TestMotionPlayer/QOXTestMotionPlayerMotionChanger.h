#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerMotionChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerMotionChangerObserver.h"

#include <string>

// The test player's motion buttons: the collection's panel, read from the same layout, reporting
// to the test player.
class QOXTestMotionPlayerMotionChanger : public QOXMotionPlayerMotionChanger {
public:
    ENGINE_CREATE_FUNC(QOXTestMotionPlayerMotionChanger)

    // Read from the collection's layout and set up; null (with a log line) when the file does not
    // build or its root is of another class.
    static QOXTestMotionPlayerMotionChanger* createFromCcbi();

    // Null when none is set or the one set is no test observer.
    QOXTestMotionPlayerMotionChangerObserver* getObserver() const override;
    // Not retained.
    void setObserver(QOXTestMotionPlayerMotionChangerObserver* observer);

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerMotionChanger"; }
};
