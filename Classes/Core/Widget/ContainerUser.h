#pragma once

class Contents;

// Decides where a container's neighbour search may stop: a detail view lets its next and
// previous buttons land only on the entries its filter shows.
class ContainerUser {
public:
    virtual ~ContainerUser() = default;

    // Whether the search may stop at the item. `step` is +1 walking forwards and -1 backwards;
    // `remaining` is how many more matching items the search will pass over before it stops.
    virtual bool isMatchedIndexSearch(Contents* item, int step, int remaining) = 0;
};
