#pragma once

#include "QOX/Unit/QOXUnit.h"

// A unit as the collection holds it: the unit record with whether its full picture and its motion
// player are released for the player. A status of 1 means the feature is still locked; any other
// value (the server sends 0) means it is released. Both start locked, so a unit the server said
// nothing of opens nothing.
class QOXCollectionUnit : public QOXUnit {
public:
    static constexpr int kLocked = 1;

    // Null when the record's init fails.
    static QOXCollectionUnit* create(int id) { return engine::createWithInit<QOXCollectionUnit>(id); }

    virtual int getPictureUsableStatus() const { return _pictureUsableStatus; }
    virtual void setPictureUsableStatus(int status) { _pictureUsableStatus = status; }
    virtual int getMotionUsableStatus() const { return _motionUsableStatus; }
    virtual void setMotionUsableStatus(int status) { _motionUsableStatus = status; }

private:
    int _pictureUsableStatus = kLocked;
    int _motionUsableStatus = kLocked;
};
