#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "QOX/Common/QOXPageMenu.h"

#include "engine/layout/LayerLoader.h"

// Makes QOXPageMenu for its layout file; its properties load as the engine layer's.
class QOXPageMenuLoader : public ClassNodeLoader<QOXPageMenuLoader, QOXPageMenu, engine::LayerLoader> {};
