#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/CCBLabelTTFStroke.h"
#include "engine/layout/LabelLoader.h"

// Makes CCBLabelTTFStroke, the label with an outline, for layout files; its font, text and the other
// label properties load as the engine label's. Registered by its callers under "CCBLabelTTFStroke".
class CCBLabelTTFStrokeLoader
    : public ClassNodeLoader<CCBLabelTTFStrokeLoader, CCBLabelTTFStroke, engine::LabelLoader> {};
