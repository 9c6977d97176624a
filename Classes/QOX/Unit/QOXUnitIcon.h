#pragma once

#include "Core/Widget/QOXIcon.h"
#include "engine/base/Ref.h"

#include <string>

// The icon of one unit record in the unit lists. Only what the icon lists ask of it is here: the
// id of the unit it shows, 0 while it shows none.
class QOXUnitIcon : public QOXIcon {
public:
    ENGINE_CREATE_FUNC(QOXUnitIcon)

    QOXUnitIcon() = default;
    ~QOXUnitIcon() override;

    virtual int getUnitId() const { return _unitId; }

    std::string getDumpClassName() const override { return "QOXUnitIcon"; }

protected:
    int _unitId = 0;
};
