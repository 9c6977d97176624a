#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Speak/Direction/SpeakUILayer.h"

#include "engine/layout/LayerLoader.h"

// Makes SpeakUILayer for its layout file; its properties load as the engine layer's.
class SpeakUILayerLoader : public ClassNodeLoader<SpeakUILayerLoader, SpeakUILayer, engine::LayerLoader> {};
