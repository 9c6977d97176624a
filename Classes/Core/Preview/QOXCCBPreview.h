#pragma once

#include "Core/Preview/QOXCCBPreviewContentsObserver.h"

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

class QOXCCBPreviewObserver;

// Shows one layout file's contents at a time and follows its "NextPath" chain: when a contents
// ends, the next file takes its place; when the last one ends, the preview is finished and tells
// its observer. A file that cannot be read ends the chain there, so a page waiting for every
// preview still hears of this one.
class QOXCCBPreview : public engine::Layer, public QOXCCBPreviewContentsObserver {
public:
    ENGINE_CREATE_FUNC(QOXCCBPreview)

    QOXCCBPreview() = default;
    ~QOXCCBPreview() override;

    bool init() override;

    // Replaces what the preview shows by the file's contents and starts its music; the file's
    // auto-play timeline runs from the read. Unfinished until the chain ends.
    void play(const std::string& path);

    // The next file of the chain, or the end of the preview.
    void completedAllTimeLine(QOXCCBPreviewContents* contents) override;

    bool isFinished() const { return _finished; }

    // Not retained: the page that owns the preview sets itself and clears itself when it goes.
    void setObserver(QOXCCBPreviewObserver* observer) { _observer = observer; }
    QOXCCBPreviewObserver* getObserver() const { return _observer; }

    std::string getDumpClassName() const override { return "QOXCCBPreview"; }

private:
    // `endName` is what the end reports when the file cannot be read: the last completed timeline
    // of the file before it in the chain.
    void playFile(const std::string& path, const std::string& endName);
    void finishWith(const std::string& lastTimelineName);

    QOXCCBPreviewObserver* _observer = nullptr;
    bool _finished = false;
};
