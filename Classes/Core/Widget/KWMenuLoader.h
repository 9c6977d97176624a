#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/KWMenu.h"
#include "engine/layout/MenuLoader.h"

// Makes KWMenu for layout files; its items and the other menu and layer properties load as the
// engine menu's. The touch mode is the owner's to set.
class KWMenuLoader : public ClassNodeLoader<KWMenuLoader, KWMenu, engine::MenuLoader> {};
