#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Speak/Direction/SpeakBackgroundLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes SpeakBackgroundLayer for its layout file; its properties load as the engine layer's.
class SpeakBackgroundLayerLoader
    : public ClassNodeLoader<SpeakBackgroundLayerLoader, SpeakBackgroundLayer, engine::LayerLoader> {};
