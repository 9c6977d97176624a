#pragma once

#include "Core/Widget/Contents.h"

// The base of every menu-page record (units, materials, equipment). It adds nothing to Contents:
// the menu models derive from it so that they share one place in the class tree.
class QOXContents : public Contents {
public:
    QOXContents() = default;
    ~QOXContents() override = default;
};
