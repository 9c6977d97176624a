#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerBGChanger.h"
#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerBGChangerObserver.h"

#include <string>

// The test player's colour swatches: the collection's changer, read from the same layout with
// test swatches, reporting to the test player.
class QOXTestMotionPlayerBGChanger : public QOXMotionPlayerBGChanger {
public:
    ENGINE_CREATE_FUNC(QOXTestMotionPlayerBGChanger)

    // Read from the collection's layout with its swatches listed; null (with a log line) when the
    // file does not build or its root is of another class.
    static QOXTestMotionPlayerBGChanger* createFromCcbi();

    // Null when none is set or the one set is no test observer.
    QOXTestMotionPlayerBGChangerObserver* getObserver() const override;
    // Not retained.
    void setObserver(QOXTestMotionPlayerBGChangerObserver* observer);

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerBGChanger"; }
};
