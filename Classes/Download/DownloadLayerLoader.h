#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Download/DownloadLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes DownloadLayer for its layout file.
class DownloadLayerLoader : public ClassNodeLoader<DownloadLayerLoader, DownloadLayer, engine::LayerLoader> {};
