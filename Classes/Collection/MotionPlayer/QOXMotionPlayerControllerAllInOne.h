#pragma once

#include "Collection/MotionPlayer/QOXMotionPlayerMotionChanger.h"

#include <string>

class QOXMotionPlayerBGChanger;
class QOXMotionPlayerBGChangerObserver;

// The motion buttons and a background changer in one panel; the preview hears both.
class QOXMotionPlayerControllerAllInOne : public QOXMotionPlayerMotionChanger {
public:
    static constexpr const char* kLoaderName = "QOXMotionPlayerControllerAllInOne";
    static constexpr const char* kLayoutFile = "ccbi/qox/motionplayer/QOXMotionPlayerControllerAllInOne.ccbi";

    ENGINE_CREATE_FUNC(QOXMotionPlayerControllerAllInOne)

    // Read from its layout with the embedded background changer and its swatches; null (with a
    // log line) when the file does not build or its root is of another class.
    static QOXMotionPlayerControllerAllInOne* createFromCcbi();

    bool init() override;
    // The motion changer's, then the last background changer among the direct children, with its
    // swatches listed.
    void initAtLoaded() override;

    // The preview hears the motion buttons and, when there is one, the background changer. Any
    // type that is both observers will do, so this header need not know the preview.
    template <typename Preview> void setPreview(Preview* preview) { setObservers(preview, preview); }
    virtual void setObservers(QOXMotionPlayerMotionChangerObserver* motionObserver,
                              QOXMotionPlayerBGChangerObserver* colorObserver);
    virtual QOXMotionPlayerBGChanger* getBGChanger() const { return _bgChanger; }
    // Not retained: the changer is a child of this panel.
    virtual void setBGChanger(QOXMotionPlayerBGChanger* changer) { _bgChanger = changer; }

    std::string getDumpClassName() const override { return "QOXMotionPlayerControllerAllInOne"; }

private:
    QOXMotionPlayerBGChanger* _bgChanger = nullptr;
};
