/*
 * Keeps an ordered list of items and finds them by id, by valid flag or by steps from a known
 * item. initContentsList replaces the list and numbers it; before that, and after
 * releaseAllContents, the list is null and the lookups treat it as empty. Id lookups walk from the
 * front, so the first of two equal ids wins. The static helpers use no container: they cut ids
 * into padded rows and sort an array of items.
 */
#include "Core/Widget/Container.h"

#include "Core/Widget/ContainerUser.h"
#include "Core/Widget/Contents.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

constexpr const char* kTag = "Container";

int itemCount(const engine::Array* array)
{
    return array ? static_cast<int>(array->count()) : 0;
}

} // namespace

void Container::releaseAllContents()
{
    if (_allContents) {
        // Whoever still holds the array from getAllContents sees it emptied too; dropping the
        // reference alone would leave them the old items.
        _allContents->removeAllObjects();
    }
    _allContents.reset();
}

void Container::assignIndex()
{
    const int count = itemCount(_allContents.get());
    for (int position = 0; position < count; ++position) {
        if (Contents* item = itemAt(position)) {
            item->setIndex(position);
        }
    }
}

engine::Array* Container::initContentsList(int count, ContentsCreationAssigner* assigner)
{
    releaseAllContents();
    // Checked before the cast below, which would turn a negative count into a huge capacity.
    if (count < 0) {
        engine::Log::writef(engine::LogLevel::Error, kTag, "cannot make %d items; the list stays empty", count);
        count = 0;
    }
    _allContents = engine::Array::createWithCapacity(static_cast<std::size_t>(count));
    for (int id = 0; id < count; ++id) {
        _allContents->addObject(Contents::createDependingOnAssigner(id, assigner));
    }
    // Runs once the list is complete. Index and id can differ: if the assigner makes nothing for
    // id 1 of three, id 2 gets index 1.
    assignIndex();
    return _allContents.get();
}

Contents* Container::itemAt(int position) const
{
    // Needs an existing list and a position inside it, which callers ensure through itemCount or
    // positionOfId. An object that is not a Contents comes back as null, so callers test the
    // result.
    return dynamic_cast<Contents*>(_allContents->getObjectAtIndex(static_cast<std::size_t>(position)));
}

int Container::positionOfId(int id) const
{
    const int count = itemCount(_allContents.get());
    for (int position = 0; position < count; ++position) {
        const Contents* item = itemAt(position);
        if (item && item->getId() == id) {
            return position;
        }
    }
    return -1;
}

Contents* Container::getContentsById(int id) const
{
    const int position = positionOfId(id);
    return position < 0 ? nullptr : itemAt(position);
}

engine::Array* Container::getContentsByIds(const std::vector<int>& ids, bool fill) const
{
    engine::Array* found = engine::Array::create();
    // Returning here also protects itemAt(0) below, which needs at least one item.
    if (itemCount(_allContents.get()) == 0) {
        return found;
    }
    // Fillers are made as the first item was, so a page of unit records gets blank unit records.
    const Contents* first = itemAt(0);
    ContentsCreationAssigner* assigner = first ? first->getAssigner() : nullptr;
    // An id given twice yields the same item twice, whereas each unknown id gets a filler of its
    // own. Each lookup walks the list again, so the cost grows with ids times items.
    for (int id : ids) {
        if (Contents* item = getContentsById(id)) {
            found->addObject(item);
        } else if (fill) {
            found->addObject(Contents::createDependingOnAssigner(Contents::DATA_ID_INVALID, assigner));
        }
    }
    return found;
}

void Container::pickOutContentsIds(std::vector<int>& out) const
{
    out.clear();
    const int count = itemCount(_allContents.get());
    for (int position = 0; position < count; ++position) {
        if (const Contents* item = itemAt(position)) {
            out.push_back(item->getId());
        }
    }
}

void Container::pickOutContentsIdsByValid(std::vector<int>& out, bool valid) const
{
    out.clear();
    const int count = itemCount(_allContents.get());
    for (int position = 0; position < count; ++position) {
        const Contents* item = itemAt(position);
        if (item && item->isValid() == valid) {
            out.push_back(item->getId());
        }
    }
}

void Container::collectContentsIdsByCount(std::vector<std::vector<int>>& rows, const std::vector<int>& ids, int count)
{
    if (count < 1) {
        engine::Log::writef(engine::LogLevel::Warning, kTag, "a row of %d ids is taken as a row of 1", count);
        count = 1;
    }
    const std::size_t rowLength = static_cast<std::size_t>(count);
    std::size_t next = 0;
    // At least one row, so an empty list still shows as one blank row.
    do {
        // The row starts out blank, so the places the ids do not reach are already padded: five
        // ids at count 3 give one full row, then two ids and one DATA_ID_INVALID.
        std::vector<int> row(rowLength, Contents::DATA_ID_INVALID);
        for (std::size_t column = 0; column < rowLength && next < ids.size(); ++column) {
            row[column] = ids[next++];
        }
        rows.push_back(std::move(row));
    } while (next < ids.size());
}

void Container::collectContentsIdsByCount(std::vector<std::vector<int>>& rows, const std::vector<int>& ids, int count,
                                          int before, int after)
{
    collectContentsIdsByCount(rows, ids, count);
    // Limits the count to 1 as the call above does, so that blank rows are as long as the filled
    // ones.
    const std::vector<int> blank(static_cast<std::size_t>(std::max(count, 1)), Contents::DATA_ID_INVALID);
    if (before > 0) {
        rows.insert(rows.begin(), static_cast<std::size_t>(before), blank);
    }
    if (after > 0) {
        rows.insert(rows.end(), static_cast<std::size_t>(after), blank);
    }
}

// Walks away from the start item, asking the user about each neighbour and counting down the
// accepted ones. With ids 0 to 4 all accepted, id 3 and a shift of 3 with wrap: skip starts at 2,
// passing 4 and 0 leaves it at 0, and id 1 is returned.
Contents* Container::getContentsByShiftIndex(int id, int shift, bool wrap, ContainerUser* user) const
{
    const int position = positionOfId(id);
    if (position < 0 || user == nullptr) {
        return nullptr;
    }
    const int count = itemCount(_allContents.get());
    const int step = shift < 0 ? -1 : 1;
    // Matching items still to pass over before one is taken (as wide as a shift of INT_MIN needs).
    long long skip = std::llabs(static_cast<long long>(shift)) - 1;
    // Takes skip by reference, so the second pass goes on with what the first left over. The `to`
    // position is not visited.
    auto walk = [&](int from, int to) -> Contents* {
        for (int at = from; at != to; at += step) {
            Contents* item = itemAt(at);
            if (item == nullptr) {
                continue;
            }
            const int remaining = static_cast<int>(std::min<long long>(skip, std::numeric_limits<int>::max()));
            // A refused item does not use up any of the shift.
            if (!user->isMatchedIndexSearch(item, step, remaining)) {
                continue;
            }
            // Below 1 rather than equal to 0, because a shift of 0 starts skip at -1.
            if (skip < 1) {
                return item;
            }
            --skip;
        }
        return nullptr;
    };
    // The first pass runs from the item to the end it faces; the second, with the same count of
    // items to pass over, from the other end back to the item.
    Contents* found = step > 0 ? walk(position + 1, count) : walk(position - 1, -1);
    if (found || !wrap) {
        return found;
    }
    // Stopping at `position` keeps the start item itself out of the result.
    return step > 0 ? walk(0, position) : walk(count - 1, position);
}

void Container::sortContents(engine::Array* array, const LessThan& lessThan)
{
    if (array == nullptr || !lessThan) {
        engine::Log::error(kTag, "sortContents needs an array and an order");
        return;
    }
    // The whole array is checked while this copy is filled, so a foreign object is found before
    // anything has been moved.
    std::vector<engine::RefPtr<Contents>> items;
    items.reserve(array->count());
    for (engine::Ref* object : *array) {
        auto* item = dynamic_cast<Contents*>(object);
        if (item == nullptr) {
            engine::Log::error(kTag, "sortContents was given an array that holds something other than items");
            return;
        }
        items.emplace_back(item);
    }
    // std::sort needs a strict order: lessThan must return false for equal items, otherwise the
    // behaviour is undefined. Indexes given out earlier are not renumbered here.
    std::sort(items.begin(), items.end(), [&](const engine::RefPtr<Contents>& a, const engine::RefPtr<Contents>& b) {
        return lessThan(a.get(), b.get());
    });
    // The list keeps the items alive while the array lets go of them and takes them back in order.
    array->removeAllObjects();
    for (const engine::RefPtr<Contents>& item : items) {
        array->addObject(item.get());
    }
}
