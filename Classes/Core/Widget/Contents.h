#pragma once

#include "engine/base/Ref.h"

class ContentsCreationAssigner;

// One numbered entry of a Container: the base of the unit and equipment records. It knows its id,
// its position in the container and whether the current filter lets it show.
class Contents : public engine::Ref {
public:
    // The id of an item that stands for no record (a blank place in a list).
    static constexpr int DATA_ID_INVALID = -1;

    // A plain item with the id, autoreleased.
    static Contents* create(int id);
    // The assigner's own item for the id, which then remembers the assigner; a plain item without
    // an assigner. Null (with a log line) when the assigner makes none.
    static Contents* createDependingOnAssigner(int id, ContentsCreationAssigner* assigner);

    // Use create(); public for createWithInit<T>() and the records that derive from this class.
    Contents() = default;
    ~Contents() override = default;

    virtual bool init(int id);
    virtual int getId() const { return _id; }
    // The position in the container, -1 until the container numbers its items.
    virtual int getIndex() const { return _index; }
    virtual void setIndex(int index) { _index = index; }
    // Not owned: the data source outlives its items.
    virtual ContentsCreationAssigner* getAssigner() const { return _assigner; }
    virtual void setAssigner(ContentsCreationAssigner* assigner) { _assigner = assigner; }

    void setValid(bool valid) { _valid = valid; }
    bool isValid() const { return _valid; }

private:
    bool _valid = true;
    int _id = DATA_ID_INVALID;
    int _index = -1;
    ContentsCreationAssigner* _assigner = nullptr;
};
