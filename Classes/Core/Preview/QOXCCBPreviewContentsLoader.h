#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Preview/QOXCCBPreviewContents.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXCCBPreviewContents for the root of a preview's layout file; its properties load as the
// engine layer's. QOXCCBPreviewContents::createFromCcbi registers it for its own read.
class QOXCCBPreviewContentsLoader
    : public ClassNodeLoader<QOXCCBPreviewContentsLoader, QOXCCBPreviewContents, engine::LayerLoader> {};
