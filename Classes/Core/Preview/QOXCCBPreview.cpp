/*
 * Plays a chain of layout files in one layer. play() loads a file, its contents reports the end to
 * completedAllTimeLine, and that either loads the next file or lets finishWith tell the page.
 */
#include "Core/Preview/QOXCCBPreview.h"

#include "Core/Preview/QOXCCBPreviewContents.h"
#include "Core/Preview/QOXCCBPreviewObserver.h"

#include "engine/platform/Log.h"

QOXCCBPreview::~QOXCCBPreview() = default;

bool QOXCCBPreview::init()
{
    return engine::Layer::init();
}

void QOXCCBPreview::play(const std::string& path)
{
    playFile(path, std::string());
}

void QOXCCBPreview::playFile(const std::string& path, const std::string& endName)
{
    // The old contents goes before the new file is read, so an unreadable file leaves the preview
    // empty.
    removeAllChildren();
    _finished = false;
    QOXCCBPreviewContents* contents = QOXCCBPreviewContents::createFromCcbi(path);
    if (contents == nullptr) {
        engine::Log::warning("QOXCCBPreview", "the layout file " + path + " cannot be played: the preview ends");
        finishWith(endName);
        return;
    }
    contents->setObserver(this);
    addChild(contents);
    contents->playBGM();
}

void QOXCCBPreview::completedAllTimeLine(QOXCCBPreviewContents* contents)
{
    if (contents == nullptr) {
        return;
    }
    // Both texts are copied out before playFile, which removes this very contents from the layer.
    const std::string lastTimelineName = contents->getLastCompletedSequenceName();
    const std::string nextPath = contents->getNextPath();
    if (!nextPath.empty()) {
        playFile(nextPath, lastTimelineName);
        return;
    }
    finishWith(lastTimelineName);
}

void QOXCCBPreview::finishWith(const std::string& lastTimelineName)
{
    // Set before the report, so an observer asking isFinished() during it already counts this
    // preview.
    _finished = true;
    if (_observer != nullptr) {
        // The observer may let go of this preview (a page that replaces its previews).
        engine::RefPtr<QOXCCBPreview> keep(this);
        _observer->completedAllCcbi(this, lastTimelineName);
    }
}
