#pragma once

#include "engine/base/Ref.h"

// The filter choices of a unit list, 0 meaning all: locked (1 locked units only, 2 unlocked units
// only), material (1 materials only, 2 non-materials only), the one attribute shown and the one
// rarity shown.
class QOXUnitFilterCondition : public engine::Ref {
public:
    QOXUnitFilterCondition() = default;
    ~QOXUnitFilterCondition() override = default;

    static QOXUnitFilterCondition* create() { return engine::createWithInit<QOXUnitFilterCondition>(); }
    // An autoreleased condition with the other's values.
    static QOXUnitFilterCondition* createCopy(const QOXUnitFilterCondition& other)
    {
        QOXUnitFilterCondition* copy = create();
        if (copy) {
            copy->setLockedFilter(other.getLockedFilter());
            copy->setMaterialFilter(other.getMaterialFilter());
            copy->setAttributeFilter(other.getAttributeFilter());
            copy->setRareFilter(other.getRareFilter());
        }
        return copy;
    }
    bool init() { return true; }

    virtual int getLockedFilter() const { return _locked; }
    virtual void setLockedFilter(int value) { _locked = value; }
    virtual int getMaterialFilter() const { return _material; }
    virtual void setMaterialFilter(int value) { _material = value; }
    virtual int getAttributeFilter() const { return _attribute; }
    virtual void setAttributeFilter(int value) { _attribute = value; }
    virtual int getRareFilter() const { return _rare; }
    virtual void setRareFilter(int value) { _rare = value; }

private:
    int _locked = 0;
    int _material = 0;
    int _attribute = 0;
    int _rare = 0;
};
