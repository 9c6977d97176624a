#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Speak/Direction/SpeakMaskLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes SpeakMaskLayer for its layout file; its properties load as the engine layer's.
class SpeakMaskLayerLoader : public ClassNodeLoader<SpeakMaskLayerLoader, SpeakMaskLayer, engine::LayerLoader> {};
