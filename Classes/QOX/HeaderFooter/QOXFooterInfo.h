#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

// What a page reply's "FOOTER" object sets of the footer bar. The button table and the menu data
// come with the footer bar.
class QOXFooterInfo : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QOXFooterInfo)

    bool init() { return true; }
    // Reads the reply's "FOOTER" dictionary; nothing for null.
    virtual void setParameter(engine::Dictionary* footer);
};
