#include "Garden/Gardening/GardeningLayer.h"

GardeningLayer::~GardeningLayer() = default;
