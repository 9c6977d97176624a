#pragma once

#include "engine/base/Ref.h"

#include <cstddef>
#include <vector>

namespace engine {

// An ordered list of engine objects. It holds one reference to each element (an object added
// twice holds two), released when the element is removed or the array goes.
class Array : public Ref {
public:
    static Array* create();
    static Array* createWithCapacity(std::size_t capacity);

    Array() = default;
    ~Array() override;

    std::size_t count() const { return _items.size(); }
    // nullptr when the index is out of range.
    Ref* getObjectAtIndex(std::size_t index) const;
    Ref* getLastObject() const;
    // A random element (through engine::Random), nullptr when empty.
    Ref* getRandomObject() const;
    // The first index of the object, or -1.
    long getIndexOfObject(const Ref* object) const;
    bool containsObject(const Ref* object) const { return getIndexOfObject(object) >= 0; }

    // Null objects are ignored.
    void addObject(Ref* object);
    void addObjectsFromArray(const Array* other);
    // An index past the end appends.
    void insertObject(Ref* object, std::size_t index);
    // Removes the first occurrence.
    void removeObject(Ref* object);
    void removeObjectAtIndex(std::size_t index);
    void removeLastObject();
    void removeAllObjects();
    void replaceObjectAtIndex(std::size_t index, Ref* object);
    void exchangeObjectAtIndex(std::size_t a, std::size_t b);

    // A new autoreleased array holding the same elements.
    Array* shallowCopy() const;

    std::vector<Ref*>::const_iterator begin() const { return _items.begin(); }
    std::vector<Ref*>::const_iterator end() const { return _items.end(); }

private:
    std::vector<Ref*> _items;
};

} // namespace engine
