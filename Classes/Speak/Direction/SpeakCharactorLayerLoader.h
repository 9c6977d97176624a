#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Speak/Direction/SpeakCharactorLayer.h"

#include "engine/layout/LayerLoader.h"

// Makes SpeakCharactorLayer for its layout file; its properties load as the engine layer's.
class SpeakCharactorLayerLoader
    : public ClassNodeLoader<SpeakCharactorLayerLoader, SpeakCharactorLayer, engine::LayerLoader> {};
