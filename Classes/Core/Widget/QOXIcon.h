#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"

#include <string>

// The common base of the icons that lists show (unit icons, material icons, ...), so an icon
// list can hand out and look through its icons without knowing their kinds.
class QOXIcon : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(QOXIcon)

    QOXIcon() = default;
    ~QOXIcon() override;

    std::string getDumpClassName() const override { return "QOXIcon"; }
};
