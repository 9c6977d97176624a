#include "Collection/MotionPlayer/QOXMotionPlayerPreview.h"

#include "Collection/MotionPlayer/QOXMotionPlayerPreviewObserver.h"

QOXMotionPlayerPreview::~QOXMotionPlayerPreview() { _observer = nullptr; }

void QOXMotionPlayerPreview::selectedColorAtChanger(QOXMotionPlayerBGChanger*) {}
void QOXMotionPlayerPreview::selectedMotionAtChanger(QOXMotionPlayerMotionChanger*, int) {}
void QOXMotionPlayerPreview::changedLoopModeAtChanger(QOXMotionPlayerConfigChanger*) {}
void QOXMotionPlayerPreview::changedSpeedAtChanger(QOXMotionPlayerConfigChanger*) {}
void QOXMotionPlayerPreview::changedDirectionAtChanger(QOXMotionPlayerConfigChanger*) {}
void QOXMotionPlayerPreview::close(QOXMotionPlayerCommonInfo*) { close(); }
bool QOXMotionPlayerPreview::isMatchedIndexSearch(Contents*, int, int) { return false; }

void QOXMotionPlayerPreview::setupWithUnit(const QOXUnit::Master& master) { _unitData = master; }

void QOXMotionPlayerPreview::reset() {}

void QOXMotionPlayerPreview::close()
{
    if (_observer) {
        _observer->closePreview(this);
    }
    removeFromParent();
}
