#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Garden/Gardening/WareHouseShelf.h"

#include "engine/layout/LayerLoader.h"

// Makes the warehouse's shelf row where its layout file places one.
class WareHouseShelfLoader : public ClassNodeLoader<WareHouseShelfLoader, WareHouseShelf, engine::LayerLoader> {};
