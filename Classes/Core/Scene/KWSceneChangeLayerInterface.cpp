#include "Core/Scene/KWSceneChangeLayerInterface.h"
