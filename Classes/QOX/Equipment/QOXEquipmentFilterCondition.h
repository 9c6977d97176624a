#pragma once

#include "engine/base/Ref.h"

#include <string>
#include <vector>

// The filter choices of an equipment page, 0 meaning all: equipped (1 worn, 2 nobody wears),
// category (1 to 3), rarity (1 to 5) and dedicated (1 dedicated, 2 dedicated to nobody).
class QOXEquipmentFilterCondition : public engine::Ref {
public:
    QOXEquipmentFilterCondition() = default;
    ~QOXEquipmentFilterCondition() override = default;

    virtual int getEquippedFilter() const { return _equipped; }
    virtual void setEquippedFilter(int value) { _equipped = value; }
    virtual int getCategoryFilter() const { return _category; }
    virtual void setCategoryFilter(int value) { _category = value; }
    virtual int getRareFilter() const { return _rare; }
    virtual void setRareFilter(int value) { _rare = value; }
    virtual int getDedicatedFilter() const { return _dedicated; }
    virtual void setDedicatedFilter(int value) { _dedicated = value; }

    // The pictures of the active choices: rarity, then equipped, then dedicated (the category
    // has none).
    static std::vector<std::string> getFilterFiles(const QOXEquipmentFilterCondition& condition);

private:
    int _equipped = 0;
    int _category = 0;
    int _rare = 0;
    int _dedicated = 0;
};
