#include "MyPage/QOXMyPageLayer.h"

QOXMyPageLayer::~QOXMyPageLayer() = default;

void QOXMyPageLayer::setDataSource(QOXMyPageDataSource* dataSource)
{
    _dataSource = dataSource;
}

void QOXMyPageLayer::startEditing()
{
    QOXHttpConnection::RequestParam param;
    param.path = kPathGardenEdit;
    param.tag = kTagGardenEdit;
    startConnectionByBothDirection(param);
}
