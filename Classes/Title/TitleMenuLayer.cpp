#include "Title/TitleMenuLayer.h"

TitleMenuLayer* TitleMenuLayer::createFromCcbi()
{
    return create();
}

TitleMenuLayer::~TitleMenuLayer() = default;
