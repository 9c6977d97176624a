/*
 * Runs the gardening page from load to save. Entering builds the background, garden and warehouse
 * layers and requests the data; the load reply fills them and makes the page visible. From then on
 * the warehouse calls back through the observer methods to change the sky, ground, objects or
 * mode, while objects to be removed wait in _removeObjects until update takes them out. Saving
 * reads the arrangement back from the layers rather than from a copy kept here.
 */
#include "Garden/Gardening/GardeningLayer.h"

#include "Connection/HttpConnector.h"
#include "Connection/QOXHttpConnection.h"
#include "Connection/QOXHttpConnectionSubject.h"
#include "Core/Json/KWJSON.h"
#include "Core/Scene/KWScene.h"
#include "Garden/Gardening/WareHouseLayer.h"
#include "Garden/View/GardenBGLayer.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/Gardener.h"
#include "Resource/MotionResources.h"

#include "engine/base/Base64.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

#include <cstdio>
#include <vector>

namespace {

constexpr const char* kTag = "GardeningLayer";

// "%f" writes six decimals, so 12.5 becomes "12.500000". The largest float needs 39 digits before
// the point, which with sign, point and decimals is 47 characters, well within the buffer.
std::string fixedText(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
    return text;
}

// One entry of the save document's object list: the object's own id, where it stands and the
// picture it shows.
engine::Dictionary* savedObject(GardenObject* object)
{
    engine::Dictionary* entry = engine::Dictionary::create();
    entry->setObject(engine::String::create(object->getRecordId()), GardeningLayer::kSaveId);
    entry->setObject(engine::String::create(fixedText(object->getPositionX())), GardeningLayer::kSaveX);
    entry->setObject(engine::String::create(fixedText(object->getPositionY())), GardeningLayer::kSaveY);
    entry->setObject(engine::String::create(object->getPicturePath()), GardeningLayer::kSavePath);
    return entry;
}

} // namespace

GardeningLayer::~GardeningLayer()
{
    // Waiting removals are carried out first, while _gardenLayer is still held. The layers hold
    // plain pointers to this page, so these are cleared next in case something else keeps a layer
    // alive longer.
    clearRemoveObjects();
    if (_wareHouseLayer) {
        _wareHouseLayer->setObserver(nullptr);
        _wareHouseLayer->setGardeningLayer(nullptr);
    }
    if (_gardenLayer) {
        _gardenLayer->setResourceDelegate(nullptr);
    }
}

void GardeningLayer::onEnter()
{
    QOXPageLayer::onEnter();
    // The layers must exist before the request goes out, because the reply is written into them by
    // setup.
    initSubLayer();
    // Shown when the garden arrives.
    setVisible(false);
    QOXHttpConnection::RequestParam param;
    param.path = kPathLoad;
    param.tag = kTagLoad;
    startConnectionByBothDirection(param);
    scheduleUpdate();
}

void GardeningLayer::update(float /*dt*/)
{
    clearRemoveObjects();
}

void GardeningLayer::initSubLayer()
{
    // Entering again rebuilds the page from the next reply; the old layers must not stay beneath.
    if (_bgLayer) {
        _bgLayer->removeFromParent();
        _bgLayer.reset();
    }
    if (_gardenLayer) {
        // The delegate is cleared before the layer is let go, so a layer still held elsewhere
        // cannot call back into the page for a garden it no longer shows.
        _gardenLayer->setResourceDelegate(nullptr);
        _gardenLayer->removeFromParent();
        _gardenLayer.reset();
    }
    if (_wareHouseLayer) {
        _wareHouseLayer->setObserver(nullptr);
        _wareHouseLayer->setGardeningLayer(nullptr);
        _wareHouseLayer->removeFromParent();
        _wareHouseLayer.reset();
    }
    // The order of these calls is the order of the children, so the background lies under the
    // garden and the warehouse comes last, on top.
    initBGLayer(this);
    initGardenLayer(this);
    initWareHouseLayer(this);
}

void GardeningLayer::initBGLayer(engine::Node* node)
{
    GardenBGLayer* layer = GardenBGLayer::createFromCcbi();
    // On failure _bgLayer stays empty and the page goes on without it; the methods that use the
    // background check the member first.
    if (layer == nullptr || node == nullptr) {
        engine::Log::warning(kTag, "the garden background did not load; the page shows none");
        return;
    }
    node->addChild(layer);
    _bgLayer = layer;
}

void GardeningLayer::initGardenLayer(engine::Node* node)
{
    GardenLayer* layer = GardenLayer::create();
    if (layer == nullptr || node == nullptr) {
        return;
    }
    layer->setResourceDelegate(this);
    node->addChild(layer);
    _gardenLayer = layer;
}

void GardeningLayer::initWareHouseLayer(engine::Node* node)
{
    WareHouseLayer* layer = WareHouseLayer::createFromCcbi();
    if (layer == nullptr || node == nullptr) {
        engine::Log::warning(kTag, "the warehouse layout did not load; the page shows no warehouse");
        return;
    }
    // The page is handed over twice for two roles: as observer it receives the warehouse's button
    // and icon actions, and as gardening layer it becomes the edit listener of each object the
    // warehouse creates.
    layer->setObserver(this);
    layer->setGardeningLayer(this);
    node->addChild(layer);
    _wareHouseLayer = layer;
}

// ---- replies -------------------------------------------------------------------------------

bool GardeningLayer::handleSuccess(HttpConnector* connector)
{
    QOXPageLayer::handleSuccess(connector);
    QOXHttpConnectionSubject* subject = subjectOf(connector);
    if (subject == nullptr) {
        return true;
    }
    // The same handler hears the reply to a save, which carries kTagSave; it leaves the garden on
    // screen untouched.
    if (subject->getRequestParam().tag == kTagLoad) {
        setup(subject->getJson());
        setVisible(true);
    }
    return true;
}

void GardeningLayer::setupHeader(engine::Dictionary* header)
{
    QOXPageLayer::setupHeader(header);
    // The base class takes in the header data first, so the scene displays the header with the new
    // values.
    if (KWScene* scene = pageScene()) {
        scene->displayHeader();
    }
}

void GardeningLayer::setupFooter(engine::Dictionary* /*footer*/)
{
    if (KWScene* scene = pageScene()) {
        scene->hideFooter();
    }
}

void GardeningLayer::setup(KWJSON* reply)
{
    if (reply == nullptr) {
        return;
    }
    KWJSON* header = reply->getArrayByKey("HEADER");
    setupHeader(KWJSON::convertStringDictionary(header, "", true));
    setupFooter(nullptr);
    Gardener* gardener = Gardener::create();
    // Without a gardener the garden is null, and the background and garden steps then do nothing;
    // the header and the warehouse are still set up from the same reply.
    engine::Dictionary* garden =
        gardener != nullptr ? gardener->convertToGardenData(Gardener::pickOutGardenJson(reply)) : nullptr;
    setupBGLayer(garden);
    setupGardenLayer(garden);
    setupWareHouseLayer(reply->getArrayByKey(kWareHouseKey));
}

void GardeningLayer::setupBGLayer(engine::Dictionary* garden)
{
    if (_bgLayer && garden != nullptr) {
        _bgLayer->updateBG(garden);
    }
}

void GardeningLayer::setupGardenLayer(engine::Dictionary* garden)
{
    if (!_gardenLayer || garden == nullptr) {
        return;
    }
    // A second load replaces the garden rather than piling a new one on the old.
    clearRemoveObjects();
    Gardener::removeGardenObjectAll(_gardenLayer.get());
    _gardenLayer->setup(garden);
    if (GardenObjectContainer* objects = _gardenLayer->getObjectContainer()) {
        // These settings go to the objects in the container, so they follow the setup that puts
        // them there. The mode comes from the warehouse, whose button shows it; without a
        // warehouse the objects can only be arranged.
        objects->setModeAll(_wareHouseLayer ? _wareHouseLayer->getSelectedMode() : GardenObjectParameter::Arrange);
        objects->setSwallowTouchAll(true);
        objects->setEditEventListenerAll(this);
    }
}

void GardeningLayer::setupWareHouseLayer(KWJSON* warehouse)
{
    if (_wareHouseLayer) {
        _wareHouseLayer->setup(warehouse);
    }
}

// ---- garden --------------------------------------------------------------------------------

void GardeningLayer::beforeUpdateMotionResourceCaches(engine::Array* units, MotionResources* resources)
{
    if (units == nullptr || resources == nullptr) {
        return;
    }
    // The ids are stored under the page's own key, taken from the units the garden is about to
    // use.
    resources->replaceKeepIds(kMotionKeepKey, characterMasterIdsOf(units));
}

// Only notes the object; it stays in the garden until update runs, so the caller can finish its
// work with it. Reporting the same object twice before then lists it once.
void GardeningLayer::remove(GardenObject* object)
{
    if (object == nullptr) {
        return;
    }
    if (!_removeObjects) {
        _removeObjects = engine::Array::create();
    }
    if (!_removeObjects->containsObject(object)) {
        _removeObjects->addObject(object);
    }
}

void GardeningLayer::clearRemoveObjects()
{
    if (!_removeObjects || _removeObjects->count() == 0) {
        return;
    }
    // The list goes before the removals, so a removal that reports again starts a new one.
    engine::RefPtr<engine::Array> objects = _removeObjects;
    _removeObjects.reset();
    for (engine::Ref* item : *objects) {
        // The cast needs no check because remove is the only place that adds to the list, and it
        // takes nothing but garden objects.
        auto* object = static_cast<GardenObject*>(item);
        if (_gardenLayer) {
            Gardener::removeGardenObject(_gardenLayer.get(), object);
        }
    }
}

void GardeningLayer::changeSky(const char* path)
{
    if (_bgLayer && path != nullptr) {
        _bgLayer->updateSky(path);
    }
}

void GardeningLayer::changeGround(const char* path)
{
    if (_bgLayer && path != nullptr) {
        _bgLayer->updateGround(path);
    }
}

void GardeningLayer::addGardenObject(GardenObject* object)
{
    if (_gardenLayer && object != nullptr) {
        Gardener::addGardenObject(_gardenLayer.get(), object);
    }
}

void GardeningLayer::exchangeGardenObjectMode(GardenObjectParameter::Mode mode)
{
    if (_gardenLayer && _gardenLayer->getObjectContainer() != nullptr) {
        // Reaches only objects now in the garden. Later ones get their mode elsewhere: loaded ones
        // in setupGardenLayer, new ones when the warehouse creates them.
        _gardenLayer->getObjectContainer()->setModeAll(mode);
    }
}

void GardeningLayer::removeGardenObjectAll()
{
    if (_gardenLayer) {
        Gardener::removeGardenObjectAll(_gardenLayer.get());
    }
}

// ---- save ----------------------------------------------------------------------------------

std::string GardeningLayer::createSaveDataJson(GardenBGLayer* background, GardenLayer* garden)
{
    if (background == nullptr || garden == nullptr || garden->getObjectContainer() == nullptr) {
        return {};
    }
    engine::Array* objects = engine::Array::create();
    for (engine::Ref* item : *garden->getObjectContainer()->getObjects()) {
        auto* object = static_cast<GardenObject*>(item);
        // Objects of other types are left out, so the saved list can be shorter than the
        // container's.
        if (object->getType() == GardenObject::TypeStill) {
            objects->addObject(savedObject(object));
        }
    }
    engine::Dictionary* document = engine::Dictionary::create();
    document->setObject(engine::Integer::create(kSaveSkyNumber), kSaveSky);
    document->setObject(engine::Integer::create(kSaveGroundNumber), kSaveGround);
    document->setObject(engine::String::create(background->getSkyPath()), kSaveSkyPath);
    document->setObject(engine::String::create(background->getGroundPath()), kSaveGroundPath);
    document->setObject(objects, kSaveObject);
    // Coordinates, ids and paths go in as text, while the sky and ground numbers go in as
    // integers.
    return KWJSON::convertObjectToString(document);
}

void GardeningLayer::save()
{
    const std::string document = createSaveDataJson(_bgLayer.get(), _gardenLayer.get());
    QOXHttpConnection::RequestParam param;
    param.path = kPathSave;
    param.tag = kTagSave;
    // Base64 text holds "+", "/" and "=": it goes form-encoded so the server reads it unchanged.
    param.appendPostData(kSaveField, engine::Base64::encode(document));
    startConnectionByBothDirection(param);
}
