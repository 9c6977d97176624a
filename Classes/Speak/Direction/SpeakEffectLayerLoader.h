#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Speak/Direction/SpeakEffectLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes SpeakEffectLayer for its layout file; its properties load as the engine layer's.
class SpeakEffectLayerLoader : public ClassNodeLoader<SpeakEffectLayerLoader, SpeakEffectLayer, engine::LayerLoader> {};
