#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/KWScrollView.h"
#include "engine/layout/ScrollViewLoader.h"

// Makes KWScrollView for layout files; its view size, container and the other scroll-view
// properties load as the engine scroll view's.
class KWScrollViewLoader : public ClassNodeLoader<KWScrollViewLoader, KWScrollView, engine::ScrollViewLoader> {};
