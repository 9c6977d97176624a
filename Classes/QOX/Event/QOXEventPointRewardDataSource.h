#pragma once

#include "QOX/Event/QOXEventRewardDataSource.h"

#include <string>

class KWJSON;

// What the point reward page shows besides the event reward page's parts: the frame, title and
// number of the points gathered and the line picture under them. All empty until a document is read.
class QOXEventPointRewardDataSource : public QOXEventRewardDataSource {
public:
    ENGINE_CREATE_FUNC(QOXEventPointRewardDataSource)

    QOXEventPointRewardDataSource() = default;
    ~QOXEventPointRewardDataSource() override;

    // The event reward page's keys, then "point_frame_path", "point_title", "point_num" and
    // "line_path"; nothing at all for null.
    void setup(KWJSON* document) override;

    virtual std::string getPointFramePath() const { return _pointFramePath; }
    virtual std::string getPointTitle() const { return _pointTitle; }
    // As the document wrote it: the server formats the number.
    virtual std::string getPointNum() const { return _pointNum; }
    virtual std::string getLinePath() const { return _linePath; }

private:
    std::string _pointFramePath;
    std::string _pointTitle;
    std::string _pointNum;
    std::string _linePath;
};
