#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Speak/Direction/SpeakNameLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes SpeakNameLayer for its layout file; its properties load as the engine layer's.
class SpeakNameLayerLoader : public ClassNodeLoader<SpeakNameLayerLoader, SpeakNameLayer, engine::LayerLoader> {};
