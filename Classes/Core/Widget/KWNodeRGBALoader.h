#pragma once

#include "Core/Layout/KWClassLoader.h"
#include "Core/Widget/KWNodeRGBA.h"
#include "engine/layout/NodeLoader.h"

// Makes KWNodeRGBA for layout files, with the properties every node has.
class KWNodeRGBALoader : public KWClassLoader<KWNodeRGBALoader, engine::NodeLoader, KWNodeRGBA> {};
