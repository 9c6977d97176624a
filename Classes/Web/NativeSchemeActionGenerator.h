#pragma once

#include <string>

class NativeSchemeAction;

// Chooses the action class of a "native://" link by its action word (the link's host).
class NativeSchemeActionGenerator {
public:
    // The action of the link's word, autoreleased, holding its own parser of the link. A word
    // without an action gives a plain action ("none"), with one warning naming the word.
    static NativeSchemeAction* createNativeSchemeActionWithUri(const std::string& uri);
};
