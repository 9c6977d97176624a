#pragma once

#include "engine/scene/Node.h"

#include <string>

// The text lines of the event reward rows: each holder shows one line of the server's mark-up
// hanging at its origin.
class QOXRewardRowText {
public:
    // The holder emptied, then the mark-up as one line anchored at its left middle; an empty text
    // leaves it empty, and mark-up that does not parse leaves it blank (the fault is logged).
    // Nothing for a null holder.
    static void fill(engine::Node* holder, const std::string& markup);
};
