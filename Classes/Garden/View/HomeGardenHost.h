#pragma once

#include "engine/base/Ref.h"

class GardenLayerResourceDelegate;
class HomeGarden;
class KWJSON;

namespace engine {
class Node;
}

// What the pages that show a home garden (the home page, the profile page) do alike with it: the
// garden is made below the page's own layers, built from the page's reply with the page deciding
// which skeletons stay cached, and lets go of the page when the page goes.
class HomeGardenHost {
public:
    // A new garden added to the page and kept in `garden`; nothing when `garden` holds one already,
    // for a null page or when the garden cannot be made.
    static void addGarden(engine::Node* page, engine::RefPtr<HomeGarden>& garden);
    // The delegate decides what the garden layer keeps cached, the garden is built from the reply
    // and each of its objects answers a long touch after `objectLongTouchSeconds`. False, with
    // nothing done, without a garden or its garden layer.
    static bool setup(HomeGarden* garden, KWJSON* reply, GardenLayerResourceDelegate* delegate,
                      double objectLongTouchSeconds);
    // The garden layer forgets the delegate when it is that one; nothing without a garden layer.
    static void releaseDelegate(HomeGarden* garden, GardenLayerResourceDelegate* delegate);
};
