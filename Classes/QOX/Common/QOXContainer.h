#pragma once

#include "Core/Widget/Container.h"

// The base of every menu-page record list (units, materials, equipment). It adds nothing to
// Container: the menu lists derive from it so that they share one place in the class tree.
class QOXContainer : public Container {
public:
    QOXContainer() = default;
    ~QOXContainer() override = default;
};
