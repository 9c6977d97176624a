#pragma once

#include <string>

class QOXCCBPreview;

// Told when a preview has played the last file of its chain, with the name of the last timeline
// that file completed (empty when it completed none). The answer says whether every preview the
// observer watches has finished.
class QOXCCBPreviewObserver {
public:
    virtual ~QOXCCBPreviewObserver() = default;

    virtual bool completedAllCcbi(QOXCCBPreview* preview, const std::string& lastTimelineName) = 0;
};
