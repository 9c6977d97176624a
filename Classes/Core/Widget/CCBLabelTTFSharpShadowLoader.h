#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/CCBLabelTTFSharpShadow.h"
#include "engine/layout/LabelLoader.h"

// Makes CCBLabelTTFSharpShadow, the label with a hard shadow, for layout files; its font, text and the other
// label properties load as the engine label's. Registered by its callers under "CCBLabelTTFSharpShadow".
class CCBLabelTTFSharpShadowLoader
    : public ClassNodeLoader<CCBLabelTTFSharpShadowLoader, CCBLabelTTFSharpShadow, engine::LabelLoader> {};
