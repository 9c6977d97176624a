#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

// The player's state a page reply reports in its "HEADER" object. Only the point value is read so
// far; the record's other fields come with the header bar.
class QOXHeaderInfo : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QOXHeaderInfo)

    bool init() { return true; }
    // Reads the reply's "HEADER" dictionary; nothing for null.
    virtual void setParameter(engine::Dictionary* header);

    virtual int getPoint() const { return _point; }
    virtual void setPoint(int point) { _point = point; }

private:
    int _point = 0;
};
