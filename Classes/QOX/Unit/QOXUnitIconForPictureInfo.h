#pragma once

#include "QOX/Unit/QOXUnitIcon.h"

#include <string>

// The unit icon of the picture-info pages: in place of the material mark it tells whether the
// unit has a large picture to see, and whether that picture may be used.
class QOXUnitIconForPictureInfo : public QOXUnitIcon {
public:
    static constexpr const char* kPictureMark = "phtml/sp/image/com/img_icon.png";
    static constexpr const char* kUsablePictureMark = "phtml/sp/image/com/img_icon_.png";

    ENGINE_CREATE_FUNC(QOXUnitIconForPictureInfo)

    void updateTypeMark(QOXUnit* unit, bool enabled) override;

    std::string getDumpClassName() const override { return "QOXUnitIconForPictureInfo"; }
};
