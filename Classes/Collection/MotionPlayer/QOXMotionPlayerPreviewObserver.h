#pragma once

#include "QOX/Unit/QOXUnit.h"

#include <string>

class QOXMotionPlayerPreview;

// What the motion player asks of the page that opened it: to hear it close, the unit that many
// places away from the one on show, and the text of the information bar's index label.
class QOXMotionPlayerPreviewObserver {
public:
    virtual ~QOXMotionPlayerPreviewObserver() = default;

    virtual void closePreview(QOXMotionPlayerPreview* preview) = 0;
    // A record with master card id 0 leaves the player showing what it shows.
    virtual QOXUnit::Master getUnitOfShiftedIndex(QOXMotionPlayerPreview* /*preview*/, int /*step*/)
    {
        return {};
    }
    virtual std::string getUnitIndexString(QOXMotionPlayerPreview* /*preview*/) { return "0000/0000"; }
};
