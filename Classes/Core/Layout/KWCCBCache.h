#pragma once

#include "Core/Layout/KWCCBNodeData.h"
#include "engine/base/Data.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>

// The raw bytes of layout files that are built again and again (the battle's effects and panels),
// so each further build only parses: a file is read once per name, and every request builds a
// fresh, independent node graph from the kept bytes. Main thread only.
class KWCCBCache : public engine::Ref {
public:
    // Made and initialised on first use; null when the initialisation fails.
    static KWCCBCache* getInstance();
    static void destroyInstance();

    // Empties the cache; always succeeds.
    virtual bool init();

    // The file's node graph, built with the owner receiving its member and selector bindings and
    // the parent size for relative positions. An empty name gives an empty result and keeps
    // nothing. A missing file stays cached as empty bytes (and builds nothing) until its entry is
    // removed.
    KWCCBNodeData readCcbNode(const std::string& file, engine::Ref* owner, const engine::Size& parentSize);
    // The same without owner, relative to the director's window size.
    KWCCBNodeData readCcbNode(const std::string& file);

    void removeCache(const std::string& file);
    void removeAllCache();
    bool isCached(const std::string& file) const { return _files.count(file) > 0; }

private:
    const engine::Data& bytesOf(const std::string& file);

    std::map<std::string, engine::Data> _files;
};
