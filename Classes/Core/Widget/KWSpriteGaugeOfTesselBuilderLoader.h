#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/KWSpriteGaugeOfTesselBuilder.h"
#include "engine/layout/SpriteLoader.h"

// Makes KWSpriteGaugeOfTesselBuilder for layout files; its picture and the other sprite
// properties load as the engine sprite's.
class KWSpriteGaugeOfTesselBuilderLoader
    : public ClassNodeLoader<KWSpriteGaugeOfTesselBuilderLoader, KWSpriteGaugeOfTesselBuilder, engine::SpriteLoader> {};
