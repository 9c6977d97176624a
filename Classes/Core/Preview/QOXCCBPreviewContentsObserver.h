#pragma once

class QOXCCBPreviewContents;

// Told when a layout file's contents has played to its end: its "finish" timeline, or a timeline
// that chains into nothing, has completed.
class QOXCCBPreviewContentsObserver {
public:
    virtual ~QOXCCBPreviewContentsObserver() = default;

    virtual void completedAllTimeLine(QOXCCBPreviewContents* contents) = 0;
};
