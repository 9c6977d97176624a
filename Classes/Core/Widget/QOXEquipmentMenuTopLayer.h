#pragma once

#include "Core/Widget/QOXMenuTopLayer.h"

#include <string>

// The menu top of an equipment menu: its own list, layout file and hint.
class QOXEquipmentMenuTopLayer : public QOXMenuTopLayer {
public:
    ENGINE_CREATE_FUNC(QOXEquipmentMenuTopLayer)

    std::string getDefaultPlist() const override { return "eq/default.plist"; }
    std::string getDefaultCcbi() const override { return "ccbi/qox/menutop/QOXEquipmentMenuTopLayer.ccbi"; }
    std::string getDefaultHint() const override { return "Select an Equipment option."; }

    std::string getDumpClassName() const override { return "QOXEquipmentMenuTopLayer"; }
};
