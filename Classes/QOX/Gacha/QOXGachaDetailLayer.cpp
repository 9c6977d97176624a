#include "QOX/Gacha/QOXGachaDetailLayer.h"

QOXGachaDetailLayer::~QOXGachaDetailLayer() = default;
