#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/KWLabelRollNumber.h"
#include "engine/layout/LabelLoader.h"

// Makes KWLabelRollNumber for layout files; its font size and text load as the engine label's.
// Registered by its callers under "KWLabelRollNumber".
class KWLabelRollNumberLoader
    : public ClassNodeLoader<KWLabelRollNumberLoader, KWLabelRollNumber, engine::LabelLoader> {};
