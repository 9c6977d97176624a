#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerBGChangerObserver.h"
#include "Collection/MotionPlayer/QOXMotionPlayerCommonInfoObserver.h"
#include "Collection/MotionPlayer/QOXMotionPlayerConfigChangerObserver.h"
#include "Collection/MotionPlayer/QOXMotionPlayerMotionChangerObserver.h"
#include "Core/Widget/ContainerUser.h"
#include "QOX/Unit/QOXUnit.h"

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

class QOXMotionPlayerBG;
class QOXMotionPlayerCommonInfo;
class QOXMotionPlayerPreviewObserver;
class QOXMotionPlayerUnit;
class TouchUtils;

// The collection's full-screen motion player: one collected unit as its animated skeleton on a
// coloured background, with a strip of control panels and the information bar.
// (Skeleton interface: the player itself is being built.)
class QOXMotionPlayerPreview : public engine::Layer,
                               public QOXMotionPlayerBGChangerObserver,
                               public QOXMotionPlayerMotionChangerObserver,
                               public QOXMotionPlayerConfigChangerObserver,
                               public QOXMotionPlayerCommonInfoObserver,
                               public ContainerUser {
public:
    ENGINE_CREATE_FUNC(QOXMotionPlayerPreview)

    QOXMotionPlayerPreview() = default;
    ~QOXMotionPlayerPreview() override;

    void selectedColorAtChanger(QOXMotionPlayerBGChanger* changer) override;
    void selectedMotionAtChanger(QOXMotionPlayerMotionChanger* changer, int motionId) override;
    void changedLoopModeAtChanger(QOXMotionPlayerConfigChanger* changer) override;
    void changedSpeedAtChanger(QOXMotionPlayerConfigChanger* changer) override;
    void changedDirectionAtChanger(QOXMotionPlayerConfigChanger* changer) override;
    void close(QOXMotionPlayerCommonInfo* info) override;
    bool isMatchedIndexSearch(Contents* item, int step, int remaining) override;

    void setObserver(QOXMotionPlayerPreviewObserver* observer) { _observer = observer; }
    QOXMotionPlayerPreviewObserver* getObserver() const { return _observer; }
    // A record with master card id 0 or less is kept but sets nothing up.
    void setupWithUnit(const QOXUnit::Master& master);
    // The unit back to its home place.
    void reset();
    // Tells the observer, then leaves the parent.
    void close();

    virtual QOXUnit::Master getUnitData() const { return _unitData; }

    std::string getDumpClassName() const override { return "QOXMotionPlayerPreview"; }

private:
    QOXMotionPlayerPreviewObserver* _observer = nullptr;
    QOXUnit::Master _unitData;
};
