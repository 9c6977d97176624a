#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Speak/Direction/SpeakEndLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes SpeakEndLayer for its layout file; its properties load as the engine layer's.
class SpeakEndLayerLoader : public ClassNodeLoader<SpeakEndLayerLoader, SpeakEndLayer, engine::LayerLoader> {};
