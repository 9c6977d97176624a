#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"

#include <functional>
#include <vector>

class ContainerUser;
class Contents;
class ContentsCreationAssigner;

// An id-indexed list of Contents: the base of the unit, material and equipment containers. The
// menu pages filter it through the items' valid flags, cut its ids into table rows and let detail
// views step from one shown item to the next.
class Container : public engine::Ref {
public:
    // The order sortContents puts items in: true when the first goes before the second.
    using LessThan = std::function<bool(Contents*, Contents*)>;

    ENGINE_CREATE_FUNC(Container)

    // Use create(); public for createWithInit<T>() and the containers that derive from this class.
    Container() = default;
    ~Container() override = default;

    virtual bool init() { return true; }
    // Empties and lets go of the list; getAllContents() is null afterwards.
    virtual void releaseAllContents();
    // Numbers the items by their places in the list.
    virtual void assignIndex();

    // Replaces the list with `count` new items of ids 0 to count - 1, each made through the
    // assigner (plain items without one), and returns it. A negative count gives an empty list
    // with a log line; an item the assigner cannot make is left out.
    engine::Array* initContentsList(int count, ContentsCreationAssigner* assigner);
    // Null before initContentsList.
    engine::Array* getAllContents() const { return _allContents.get(); }

    // The first item with the id, or null.
    Contents* getContentsById(int id) const;
    // A new autoreleased array of the items of the ids, in the order of `ids`. An id that no item
    // has is left out, or, with `fill`, stands as a new item of id DATA_ID_INVALID made through
    // the assigner of the first item. An empty container gives an empty array.
    engine::Array* getContentsByIds(const std::vector<int>& ids, bool fill) const;
    engine::Array* getContentsByIds(const std::vector<int>& ids) const { return getContentsByIds(ids, false); }

    // `out` becomes the ids of every item (of those whose valid flag is `valid`), in list order.
    void pickOutContentsIds(std::vector<int>& out) const;
    void pickOutContentsIdsByValid(std::vector<int>& out, bool valid) const;

    // Appends the ids as rows of `count`, the last row padded with DATA_ID_INVALID; an empty list
    // still gives one row. A count below 1 is taken as 1, with a log line.
    static void collectContentsIdsByCount(std::vector<std::vector<int>>& rows, const std::vector<int>& ids, int count);
    // The same, then `before` blank rows inserted at the front of `rows` and `after` blank rows
    // appended (the margins of a table page); values below 1 add none.
    static void collectContentsIdsByCount(std::vector<std::vector<int>>& rows, const std::vector<int>& ids, int count,
                                          int before, int after);

    // From the item with the id, the |shift|-th following item (preceding, for a negative shift)
    // that the user accepts (a shift of 0 counts as 1), going on from the other end of the list
    // when `wrap` is set, but never back to the item itself. Null when the id is not in the list,
    // without a user, or when no such item is found.
    Contents* getContentsByShiftIndex(int id, int shift, bool wrap, ContainerUser* user) const;

    // Sorts the items in place (not stable: equal items may change places). An array holding
    // anything but items, or no order, is left as it is, with a log line.
    static void sortContents(engine::Array* array, const LessThan& lessThan);

private:
    // The place of the first item with the id, -1 when absent.
    int positionOfId(int id) const;
    Contents* itemAt(int position) const;

    engine::RefPtr<engine::Array> _allContents;
};
