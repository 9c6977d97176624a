/*
 * Keeps an ordered vector of raw Ref pointers and pays for each stored entry with one reference:
 * the methods that store an object retain it, and those that drop one release it. The factories
 * hand out autoreleased arrays, and the bulk operations go through addObject so that the counting
 * stays in one place. Since null objects are refused on the way in, the loops here use elements
 * without testing them. A release can run a destructor, so removal updates the list first.
 */
#include "engine/base/Array.h"

#include "engine/platform/Random.h"

#include <utility>

namespace engine {

Array* Array::create()
{
    // The pool takes over the creation reference, so a caller that keeps the array beyond the next
    // pool clear must retain it.
    Array* array = new Array();
    array->autorelease();
    return array;
}

Array* Array::createWithCapacity(std::size_t capacity)
{
    Array* array = create();
    array->_items.reserve(capacity);
    return array;
}

Array::~Array()
{
    removeAllObjects();
}

Ref* Array::getObjectAtIndex(std::size_t index) const
{
    return index < _items.size() ? _items[index] : nullptr;
}

Ref* Array::getLastObject() const
{
    return _items.empty() ? nullptr : _items.back();
}

Ref* Array::getRandomObject() const
{
    if (_items.empty()) {
        return nullptr;
    }
    return _items[Random::arc4random_uniform(static_cast<std::uint32_t>(_items.size()))];
}

long Array::getIndexOfObject(const Ref* object) const
{
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i] == object) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

void Array::addObject(Ref* object)
{
    if (!object) {
        return;
    }
    object->retain();
    _items.push_back(object);
}

void Array::addObjectsFromArray(const Array* other)
{
    if (!other) {
        return;
    }
    // Copy first: adding an array to itself must not iterate a growing vector.
    std::vector<Ref*> items = other->_items;
    for (Ref* object : items) {
        addObject(object);
    }
}

void Array::insertObject(Ref* object, std::size_t index)
{
    if (!object) {
        return;
    }
    object->retain();
    if (index >= _items.size()) {
        _items.push_back(object);
    } else {
        _items.insert(_items.begin() + static_cast<long>(index), object);
    }
}

void Array::removeObject(Ref* object)
{
    // A null object is found nowhere, because none is ever stored, so removing null does nothing.
    long index = getIndexOfObject(object);
    if (index >= 0) {
        removeObjectAtIndex(static_cast<std::size_t>(index));
    }
}

void Array::removeObjectAtIndex(std::size_t index)
{
    if (index >= _items.size()) {
        return;
    }
    Ref* object = _items[index];
    _items.erase(_items.begin() + static_cast<long>(index));
    // Released last: if this was the final reference, the destructor finds a list that no longer
    // holds the object.
    object->release();
}

void Array::removeLastObject()
{
    // On an empty array size() - 1 would wrap round to a huge index.
    if (!_items.empty()) {
        removeObjectAtIndex(_items.size() - 1);
    }
}

void Array::removeAllObjects()
{
    // Released after the list is emptied, so a destructor that looks at this array sees it empty.
    std::vector<Ref*> items;
    items.swap(_items);
    for (Ref* object : items) {
        object->release();
    }
}

void Array::replaceObjectAtIndex(std::size_t index, Ref* object)
{
    if (index >= _items.size() || !object) {
        return;
    }
    // Retaining before the release keeps an object alive when it replaces itself. After the swap,
    // object names the old element, whose reference is then dropped.
    object->retain();
    std::swap(_items[index], object);
    object->release();
}

void Array::exchangeObjectAtIndex(std::size_t a, std::size_t b)
{
    if (a < _items.size() && b < _items.size()) {
        std::swap(_items[a], _items[b]);
    }
}

Array* Array::shallowCopy() const
{
    Array* copy = createWithCapacity(_items.size());
    for (Ref* object : _items) {
        copy->addObject(object);
    }
    return copy;
}

} // namespace engine
