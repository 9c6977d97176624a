#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Speak/Direction/SpeakTextLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes SpeakTextLayer for its layout file; its properties load as the engine layer's.
class SpeakTextLayerLoader : public ClassNodeLoader<SpeakTextLayerLoader, SpeakTextLayer, engine::LayerLoader> {};
