#pragma once

#include "QOX/Unit/QOXUnit.h"

// A unit as the collection shows it. Only what the picture-info icons ask of it is here: whether
// its large picture may be used (1) or not yet.
class QOXCollectionUnit : public QOXUnit {
public:
    static QOXCollectionUnit* create(int id) { return engine::createWithInit<QOXCollectionUnit>(id); }

    int getPicUsableStatus() const { return _picUsableStatus; }
    void setPicUsableStatus(int status) { _picUsableStatus = status; }

private:
    int _picUsableStatus = 0;
};
