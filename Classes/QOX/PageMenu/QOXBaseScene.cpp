#include "QOX/PageMenu/QOXBaseScene.h"

QOXBaseScene::~QOXBaseScene() = default;
