#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Resource/Update/UpdateProgressLayer.h"

#include "engine/layout/LayerLoader.h"

namespace Resource {

// Makes UpdateProgressLayer for its layout file.
class UpdateProgressLayerLoader
    : public ClassNodeLoader<UpdateProgressLayerLoader, UpdateProgressLayer, engine::LayerLoader> {};

} // namespace Resource
