#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/KWSpriteGaugeOfCocosBuilder.h"
#include "engine/layout/SpriteLoader.h"

// Makes KWSpriteGaugeOfCocosBuilder for layout files; its picture and the other sprite properties
// load as the engine sprite's.
class KWSpriteGaugeOfCocosBuilderLoader
    : public ClassNodeLoader<KWSpriteGaugeOfCocosBuilderLoader, KWSpriteGaugeOfCocosBuilder, engine::SpriteLoader> {};
