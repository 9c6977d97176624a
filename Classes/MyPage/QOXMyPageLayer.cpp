#include "MyPage/QOXMyPageLayer.h"

QOXMyPageLayer::~QOXMyPageLayer() = default;
