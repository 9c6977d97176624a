/*
 * Static steps a host page runs in order: add the garden, set it up once entered, release the
 * delegate on leaving.
 */
#include "Garden/View/HomeGardenHost.h"

#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/HomeGarden.h"

void HomeGardenHost::addGarden(engine::Node* page, engine::RefPtr<HomeGarden>& garden)
{
    if (garden || page == nullptr) {
        return;
    }
    if (HomeGarden* made = HomeGarden::create()) {
        garden = made;
        page->addChild(made);
    }
}

bool HomeGardenHost::setup(HomeGarden* garden, KWJSON* reply, GardenLayerResourceDelegate* delegate,
                           double objectLongTouchSeconds)
{
    GardenLayer* layer = garden != nullptr ? garden->getGardenLayer() : nullptr;
    // The garden builds its layers in onEnter(), so one not yet entered stops here.
    if (layer == nullptr) {
        return false;
    }
    // Set first, so the delegate is already in place while setup() builds.
    layer->setResourceDelegate(delegate);
    garden->setup(reply);
    if (GardenObjectContainer* objects = layer->getObjectContainer()) {
        objects->setLongTouchSecondsAll(objectLongTouchSeconds);
    }
    // Also reached with a null reply, for which setup() builds nothing.
    return true;
}

void HomeGardenHost::releaseDelegate(HomeGarden* garden, GardenLayerResourceDelegate* delegate)
{
    GardenLayer* layer = garden != nullptr ? garden->getGardenLayer() : nullptr;
    // A different delegate set since then stays.
    if (layer != nullptr && layer->getResourceDelegate() == delegate) {
        layer->setResourceDelegate(nullptr);
    }
}
