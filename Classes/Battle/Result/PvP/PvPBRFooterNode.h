#pragma once

#include "engine/scene/Node.h"

#include <string>

// The footer picture of the PvP start page: its sprite (tag 0) shows image path 2 of the result.
class PvPBRFooterNode : public engine::Node {
public:
    static constexpr const char* kLoaderName = "PvPBRFooterNode";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/PvPBRFooterNode.ccbi";
    static constexpr int kPictureTag = 0;

    ENGINE_CREATE_FUNC(PvPBRFooterNode)

    // The footer read from its layout; null (with a log line) when the file cannot be read.
    static PvPBRFooterNode* createFromCcbi();

    // The base entry, then the picture: "phtml/" + image path 2, or the empty picture without a
    // path; the sprite keeps its picture when that one does not load.
    void onEnter() override;

    std::string getDumpClassName() const override { return "PvPBRFooterNode"; }
};
