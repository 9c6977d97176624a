#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/KWControlButton.h"
#include "engine/layout/ControlButtonLoader.h"

// Makes KWControlButton for layout files; its title, backgrounds, selector and the other button
// properties load as the engine button's.
class KWControlButtonLoader
    : public ClassNodeLoader<KWControlButtonLoader, KWControlButton, engine::ControlButtonLoader> {};
