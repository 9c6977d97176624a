#include "QOX/Gacha/QOXGachaTopLayer.h"

QOXGachaTopLayer::~QOXGachaTopLayer() = default;
