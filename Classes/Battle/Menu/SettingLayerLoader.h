#pragma once

#include "Battle/Menu/SettingLayer.h"
#include "Core/Layout/ClassNodeLoader.h"

#include "engine/layout/LayerLoader.h"

namespace Battle {

// Makes Battle::SettingLayer for its layout file.
class SettingLayerLoader : public ClassNodeLoader<SettingLayerLoader, SettingLayer, engine::LayerLoader> {};

} // namespace Battle
