#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "ManyBattle/MBRewardDialog.h"

#include "engine/layout/LayerLoader.h"

// Makes MBRewardDialog for its layout file; its properties load as the engine layer's.
class MBRewardDialogLoader : public ClassNodeLoader<MBRewardDialogLoader, MBRewardDialog, engine::LayerLoader> {};
