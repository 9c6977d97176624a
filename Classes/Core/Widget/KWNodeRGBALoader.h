#pragma once

#include "Core/Layout/ClassNodeLoader.h"
#include "Core/Widget/KWNodeRGBA.h"
#include "engine/layout/NodeLoader.h"

// Makes KWNodeRGBA for layout files, with the properties every node has.
class KWNodeRGBALoader : public ClassNodeLoader<KWNodeRGBALoader, KWNodeRGBA, engine::NodeLoader> {};
