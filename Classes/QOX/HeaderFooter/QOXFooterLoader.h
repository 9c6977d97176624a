#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/HeaderFooter/QOXFooter.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXFooter for its layout file; its properties load as the engine layer's.
class QOXFooterLoader : public ClassNodeLoader<QOXFooterLoader, QOXFooter, engine::LayerLoader> {};
