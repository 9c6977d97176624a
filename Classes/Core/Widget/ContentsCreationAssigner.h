#pragma once

class Contents;

// Makes the items of a container for a data source whose items are its own record type (units,
// equipment): the container asks it once per id instead of making plain items.
class ContentsCreationAssigner {
public:
    virtual ~ContentsCreationAssigner() = default;

    // A new autoreleased item for the id, or null when the source cannot make one.
    virtual Contents* contentsToCreation(int id) = 0;
};
