#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/HeaderFooter/QOXHeader.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXHeader for its layout file; its properties load as the engine layer's.
class QOXHeaderLoader : public ClassNodeLoader<QOXHeaderLoader, QOXHeader, engine::LayerLoader> {};
