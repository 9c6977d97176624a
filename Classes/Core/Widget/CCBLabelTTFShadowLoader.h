#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/CCBLabelTTFShadow.h"
#include "engine/layout/LabelLoader.h"

// Makes CCBLabelTTFShadow, the label with a soft drop shadow, for layout files; its font, text and the other
// label properties load as the engine label's. Registered by its callers under "CCBLabelTTFShadow".
class CCBLabelTTFShadowLoader
    : public ClassNodeLoader<CCBLabelTTFShadowLoader, CCBLabelTTFShadow, engine::LabelLoader> {};
