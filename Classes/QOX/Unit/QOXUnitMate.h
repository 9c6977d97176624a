#pragma once

#include "QOX/Common/QOXContents.h"

// One stackable material line of training and evolution: a material unit (by master card id),
// how many copies the player owns and how many are chosen.
class QOXUnitMate : public QOXContents {
public:
    static QOXUnitMate* create(int id);

    QOXUnitMate() = default;
    ~QOXUnitMate() override = default;

    virtual int getMCardID() const { return _mCardId; }
    virtual void setMCardID(int id) { _mCardId = id; }
    virtual int getNumOfPossession() const { return _possession; }
    virtual void setNumOfPossession(int count) { _possession = count; }
    virtual int getNumOfSelection() const { return _selection; }
    virtual void setNumOfSelection(int count) { _selection = count; }

private:
    int _mCardId = 0;
    int _possession = 0;
    int _selection = 0;
};
