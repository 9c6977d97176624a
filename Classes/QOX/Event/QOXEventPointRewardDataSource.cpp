/*
 * Reads the four texts of the points block after the base page's keys; a key absent from a later
 * document sets its field back to empty.
 */
#include "QOX/Event/QOXEventPointRewardDataSource.h"

#include "Core/Json/KWJSON.h"

QOXEventPointRewardDataSource::~QOXEventPointRewardDataSource() = default;

void QOXEventPointRewardDataSource::setup(KWJSON* document)
{
    if (document == nullptr) {
        return;
    }
    QOXEventRewardDataSource::setup(document);
    _pointFramePath = document->getStringByKey("point_frame_path", "");
    _pointTitle = document->getStringByKey("point_title", "");
    _pointNum = document->getStringByKey("point_num", "");
    _linePath = document->getStringByKey("line_path", "");
}
