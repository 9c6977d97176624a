#pragma once

#include "Core/Layout/CCBCustomLayer.h"

#include "engine/base/Array.h"

#include <string>

// One stamp sheet of a login bonus: item i (from 1) is the sprite tagged 100 + i with the stamp
// sprite 200 + i over it, and the layout has one timeline per sheet size ("item7" lays out seven
// items).
class QOXLoginSheetLayer : public CCBCustomLayer {
public:
    static constexpr const char* kLoaderName = "QOXLoginSheetLayer";
    static constexpr const char* kLayoutFile = "ccbi/qox/login/QOXLoginSheetLayer.ccbi";
    static constexpr int kItemTagBase = 100;
    static constexpr int kStampTagBase = 200;
    static constexpr const char* kPastStamp = "phtml/sp/image/com/login_stamp.png";
    static constexpr const char* kTodayStamp = "phtml/sp/image/com/login_stamp_.png";

    ENGINE_CREATE_FUNC(QOXLoginSheetLayer)

    QOXLoginSheetLayer() = default;
    ~QOXLoginSheetLayer() override;

    // The sheet read from its layout file; null (with a log line) without the file or when its root
    // is of another class.
    static QOXLoginSheetLayer* createFromCcbi();

    // The stamp picture of item i on a sheet whose items count `day` from its first: today's for
    // i == day, the past-day stamp for i < day, none ("") after.
    static std::string stampPictureFor(int day, int item);

    // Shows the item pictures (under "phtml"; the marker "none" shows none) and the stamps up to
    // the day, then runs the timeline of the number of items. A null item ends the items.
    void update(engine::Array* items, int day);

    std::string getDumpClassName() const override { return "QOXLoginSheetLayer"; }
};
