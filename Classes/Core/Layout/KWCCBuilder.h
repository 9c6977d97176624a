#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Node;
class NodeLoader;
} // namespace engine

// One-off loads of layout files. Every call reads with a fresh layout reader over the shared
// node-loader library and releases the reader afterwards; each returns the loaded root node
// (autoreleased), or null when the file is missing or does not build.
class KWCCBuilder : public engine::Ref {
public:
    static engine::Node* setCcNode(const char* file);
    // Nested files and pictures of the file are looked up under the root path too; the file read is
    // the root path followed by the file name.
    static engine::Node* setCcNode(const char* rootPath, const char* file);
    // Registers the loader for the class name in the shared library first; it stays registered, so
    // later loads of files using that class build it too.
    static engine::Node* setCcNodeWithLoader(const char* file, const char* className, engine::NodeLoader* loader);
    static engine::Node* setCcNodeWithLoader(const char* rootPath, const char* file, const char* className,
                                             engine::NodeLoader* loader);
};
