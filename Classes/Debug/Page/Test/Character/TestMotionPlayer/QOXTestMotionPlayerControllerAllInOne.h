#pragma once

#include "Debug/Page/Test/Character/TestMotionPlayer/QOXTestMotionPlayerAllMotionChanger.h"

#include <string>

class QOXTestMotionPlayerAllMotionChangerObserver;
class QOXTestMotionPlayerBGChanger;
class QOXTestMotionPlayerBGChangerObserver;

// The collection's all-in-one layout (its motion buttons and background changer) on the all-motion
// changer's base; the preview hears both. The layout fills the panel, so the all-motion changer's
// own title, buttons and list, which would lie over the swatches, are not laid out here. The
// preview does not list it.
class QOXTestMotionPlayerControllerAllInOne : public QOXTestMotionPlayerAllMotionChanger {
public:
    static constexpr const char* kLayoutFile = "ccbi/qox/motionplayer/QOXMotionPlayerControllerAllInOne.ccbi";
    static constexpr const char* kLayoutClassName = "QOXMotionPlayerControllerAllInOne";

    ENGINE_CREATE_FUNC(QOXTestMotionPlayerControllerAllInOne)

    // Read from the collection's layout with test background changers and swatches; null (with a
    // log line) when the file does not build or its root is of another class.
    static QOXTestMotionPlayerControllerAllInOne* createFromCcbi();

    // The last test background changer among the direct children, with its swatches listed.
    void initAtLoaded();
    // The layer's enter: the layout is all it shows.
    void onEnter() override;

    // Any type that is both observers will do, so this header need not know the preview.
    template <typename Preview> void setPreview(Preview* preview) { setObservers(preview, preview); }
    virtual void setObservers(QOXTestMotionPlayerAllMotionChangerObserver* motionObserver,
                              QOXTestMotionPlayerBGChangerObserver* colorObserver);
    virtual QOXTestMotionPlayerBGChanger* getBGChanger() const { return _bgChanger; }
    // Not retained: the changer is a child of this panel.
    virtual void setBGChanger(QOXTestMotionPlayerBGChanger* changer) { _bgChanger = changer; }

    std::string getDumpClassName() const override { return "QOXTestMotionPlayerControllerAllInOne"; }

private:
    QOXTestMotionPlayerBGChanger* _bgChanger = nullptr;
};
