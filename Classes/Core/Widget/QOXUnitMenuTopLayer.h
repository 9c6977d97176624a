#pragma once

#include "Core/Widget/QOXMenuTopLayer.h"

#include <string>

// The menu top of a party menu: its own list, layout file and hint.
class QOXUnitMenuTopLayer : public QOXMenuTopLayer {
public:
    ENGINE_CREATE_FUNC(QOXUnitMenuTopLayer)

    std::string getDefaultPlist() const override { return "unit/default.plist"; }
    std::string getDefaultCcbi() const override { return "ccbi/qox/menutop/QOXUnitMenuTopLayer.ccbi"; }
    std::string getDefaultHint() const override { return "Select a Party option."; }

    std::string getDumpClassName() const override { return "QOXUnitMenuTopLayer"; }
};
