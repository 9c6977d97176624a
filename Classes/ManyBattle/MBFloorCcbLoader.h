#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "ManyBattle/MBFloorCcb.h"

#include "engine/layout/LayerLoader.h"

// Makes MBFloorCcb for the floor layout files; its properties load as the engine layer's.
class MBFloorCcbLoader : public ClassNodeLoader<MBFloorCcbLoader, MBFloorCcb, engine::LayerLoader> {};
