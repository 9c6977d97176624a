/*
 * Turns the garden section of a server reply into the objects of the garden scene, and puts them
 * into a GardenLayer or takes them out again. Data flows from JSON through the converter into one
 * dictionary; the pick-out methods select its sections, and the create methods build one object
 * per record. Each object first gets its image and area nodes, and only then the record's values,
 * because the apply methods look those nodes up on the object. Adding registers an object with the
 * layer's container and collision manager, and starts it last. The converter is the only state
 * kept here; every step passes null on, so a section that is absent ends as a null result.
 */
#include "Garden/View/Gardener.h"

#include "Battle/BattleCharacterForMotion.h"
#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "Core/MasterData/UnitMasterData.h"
#include "Core/Touch/GardenTouchLayer.h"
#include "Garden/Image/GardenImageNone.h"
#include "Garden/Image/GardenImageSpine.h"
#include "Garden/Image/GardenImageSprite.h"
#include "Garden/View/CollisionNode.h"
#include "Garden/View/CollisionNodeManager.h"
#include "Garden/View/GardenLayer.h"
#include "Garden/View/GardenObject.h"
#include "Garden/View/GardenObjectAction.h"
#include "Garden/View/GardenObjectContainer.h"
#include "Garden/View/GardenObjectOuterFrame.h"
#include "Garden/View/GardenObjectPositionFixed.h"
#include "QOX/Unit/QOXUnit.h"
#include "Resource/MotionResourcesCreator.h"
#include "Resource/ResourceNameCheck.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/ValueObjects.h"
#include "engine/platform/Log.h"

namespace Key = GardenJsonConverter::Key;

namespace {

constexpr const char* kTag = "Gardener";

// Positions, sizes and scales of the garden dictionary; "none", a missing value and anything that
// is not a finite number read as 0.
float numberOf(engine::Dictionary* record, const char* key)
{
    // The fallback of 0 matters for scales: the apply methods read 0 as "no scale given" and
    // choose another value.
    return DataConverter::toNumber(record->objectForKey(key), 0.0f);
}

std::string textOf(engine::Dictionary* record, const char* key)
{
    // A missing text comes back as the converter's marker, so callers compare with that marker to
    // learn whether the record had a value.
    return DataConverter::toString(record->objectForKey(key), KWJSONConverter::kDefaultMarker);
}

engine::Vec2 positionOf(engine::Dictionary* record)
{
    return engine::Vec2(numberOf(record, Key::kX), numberOf(record, Key::kY));
}

engine::Dictionary* dictionaryUnder(engine::Dictionary* dictionary, const char* key)
{
    // Accepting a null dictionary lets lookups be chained, such as garden, then unit section, then
    // party, with one null test at the end.
    return dictionary ? DataConverter::toDictionaryObject(dictionary->objectForKey(key)) : nullptr;
}

engine::Array* arrayUnder(engine::Dictionary* dictionary, const char* key)
{
    return dictionary ? DataConverter::toArrayObject(dictionary->objectForKey(key)) : nullptr;
}

std::string pathUnder(engine::Dictionary* view, const char* key)
{
    // A null view, a missing key and a value that is not a string all make the cast give null, so
    // all three end in the marker below.
    if (auto* text = dynamic_cast<engine::String*>(view ? view->objectForKey(key) : nullptr)) {
        return text->getCString();
    }
    return KWJSONConverter::kDefaultMarker;
}

// A new unit of the master record (none: empty master values), with the owned record the server
// sent with the object when there is one.
QOXUnit* unitOf(engine::Dictionary* master, engine::Dictionary* card)
{
    QOXUnit* unit = QOXUnit::create(1);
    unit->setMaster(master);
    if (card) {
        // The owned values go in before the status is calculated. Without an owned record both
        // steps are left out and the unit has master values only.
        unit->setParameter(card);
        unit->calculationStatus();
    }
    return unit;
}

// The character shown for a unit is its display unit when the table knows that one, else the
// unit itself, so a display id the table lacks never leaves a unit without a skeleton.
BattleCharacterForMotion::Config configOf(const QOXUnit& unit, int ownId, UnitMasterData* unitMaster)
{
    // A display id of 0 means the unit is shown as itself. For example, with own id 120 and
    // display id 340, a table that knows 340 gives a config with id 340 and the attack type, move
    // and attribute of 340; if the table lacks 340, id and values all stay those of 120.
    const int displayId = unit.getParameter().disp_m_card_id;
    engine::Dictionary* displayRecord =
        displayId != 0 && unitMaster ? unitMaster->getRecordByMasterId(static_cast<long>(displayId)) : nullptr;
    QOXUnit::Master master = unit.getMaster();
    int shownId = ownId;
    if (displayRecord) {
        // This second unit serves only to read the display record into master values, which are
        // copied out; the unit passed in is not changed.
        QOXUnit* display = QOXUnit::create(1);
        display->setMaster(displayRecord);
        master = display->getMaster();
        shownId = displayId;
    }
    BattleCharacterForMotion::Config config;
    config.characterNumber = static_cast<unsigned int>(shownId);
    config.masterId = shownId;
    config.attackType = master.atk_type;
    config.move = master.move;
    config.attribute = master.attribute;
    config.folderNumber = MotionResourcesCreator::TEMP_DIR_NUMBER_MOTION_RESOURCE;
    return config;
}

// Loads the still object's own picture. The path comes from the server, so only a plain name that
// resolves inside the search paths is loaded; any other keeps the placeholder.
// True when the picture is shown.
bool loadStillPicture(GardenImageSprite* sprite, const std::string& path)
{
    if (ResourceNameCheck::resolve(path).empty()) {
        // The name is not logged: it is outside input and may hold control characters.
        engine::Log::warning(kTag, "a still object's picture was not found or refused; the placeholder stays");
        return false;
    }
    // Loaded by its checked name, so the picture is known by the same name wherever the app lives.
    sprite->setup(path);
    return true;
}

// A new object's touch and collision areas, anchored so that they stand where its picture stands;
// the object keeps their sizes in step with the picture once it runs.
GardenTouchLayer* touchNodeAt(const engine::Size& size, const engine::Vec2& anchor)
{
    // The anchor must count for the position here; if it were ignored, the area would stand beside
    // the picture instead of over it.
    GardenTouchLayer* touch = GardenTouchLayer::create(size);
    touch->ignoreAnchorPointForPosition(false);
    touch->setAnchorPoint(anchor);
    return touch;
}

CollisionNode* collisionNodeAt(const engine::Size& size, const engine::Vec2& anchor)
{
    CollisionNode* collision = CollisionNode::create(size);
    collision->ignoreAnchorPointForPosition(false);
    collision->setAnchorPoint(anchor);
    return collision;
}

// Builds one object per record, in the order of the records. The array must not be null, which the
// callers check first. An element that is not a dictionary reaches the builder as null, and only a
// null result is left out.
template <class Build>
engine::Array* eachRecord(engine::Array* records, Build build)
{
    engine::Array* objects = engine::Array::create();
    for (engine::Ref* element : *records) {
        if (GardenObject* object = build(dynamic_cast<engine::Dictionary*>(element))) {
            objects->addObject(object);
        }
    }
    return objects;
}

} // namespace

Gardener::~Gardener() = default;

bool Gardener::init()
{
    // A failed create hands null to the setter, which ignores it, so the converter stays empty and
    // init reports false.
    setConverter(GardenJsonConverter::Garden::create());
    return static_cast<bool>(_converter);
}

void Gardener::setConverter(GardenJsonConverter::Garden* converter)
{
    // Null is ignored, so a converter that is already set cannot be lost this way.
    if (converter) {
        _converter = converter;
    }
}

KWJSON* Gardener::pickOutGardenJson(KWJSON* reply)
{
    // Picks the still unconverted section, which goes on to convertToGardenData; pickOutGardenData
    // does the same for a reply that is already a dictionary.
    return reply ? reply->getArrayByKey(kGardenKey) : nullptr;
}

engine::Dictionary* Gardener::convertToGardenData(KWJSON* garden)
{
    if (!garden || !_converter) {
        return nullptr;
    }
    // Set before each conversion, so a converter put in later through setConverter decodes the
    // same way.
    _converter->setDecodeUnicode(true);
    return _converter->all(garden);
}

engine::Dictionary* Gardener::pickOutGardenData(engine::Dictionary* reply)
{
    return dictionaryUnder(reply, kGardenKey);
}

engine::Dictionary* Gardener::pickOutViewData(engine::Dictionary* garden)
{
    return dictionaryUnder(garden, Key::kView);
}

engine::Dictionary* Gardener::pickOutUnitData(engine::Dictionary* garden)
{
    // The result is what createParty and createGuests expect, since both lists lie inside this
    // section and not in the garden dictionary itself.
    return dictionaryUnder(garden, Key::kUnit);
}

engine::Dictionary* Gardener::pickOutSerifData(engine::Dictionary* garden)
{
    return dictionaryUnder(garden, Key::kSerif);
}

engine::Dictionary* Gardener::pickOutConfigData(engine::Dictionary* garden)
{
    return dictionaryUnder(garden, Key::kConfig);
}

engine::Dictionary* Gardener::pickOutDebugData(engine::Dictionary* garden)
{
    return dictionaryUnder(garden, Key::kDebug);
}

engine::Array* Gardener::pickOutPartyData(engine::Dictionary* unitData)
{
    return arrayUnder(unitData, Key::kParty);
}

engine::Array* Gardener::pickOutGuestsData(engine::Dictionary* unitData)
{
    return arrayUnder(unitData, Key::kGuest);
}

engine::Array* Gardener::pickOutObjectsData(engine::Dictionary* garden)
{
    // Unlike the party and the guests, still objects and outer frames are read straight from the
    // garden dictionary.
    return arrayUnder(garden, Key::kObject);
}

engine::Array* Gardener::pickOutOuterFrameData(engine::Dictionary* garden)
{
    return arrayUnder(garden, Key::kOuterFrame);
}

engine::Array* Gardener::pickOutForeEffectPath(engine::Dictionary* view)
{
    return arrayUnder(view, Key::kEffectFore);
}

engine::Array* Gardener::pickOutBgEffectPath(engine::Dictionary* view)
{
    return arrayUnder(view, Key::kEffectBg);
}

std::string Gardener::pickOutSkyPath(engine::Dictionary* view)
{
    // The three picture paths come from the view section. A missing one is returned as the
    // converter's marker, so callers must test for that and not for a null or empty text.
    return pathUnder(view, Key::kSky);
}

std::string Gardener::pickOutGroundPath(engine::Dictionary* view)
{
    return pathUnder(view, Key::kGround);
}

std::string Gardener::pickOutForeGroundPath(engine::Dictionary* view)
{
    return pathUnder(view, Key::kFore);
}

// Makes a unit without data; applyDataToUnit gives it its skeleton, scale and place. Both areas
// start with no size. The touch area is anchored at its bottom middle and the collision area at
// its centre: at position (200, 50), a touch area of 60 by 100 would cover x 170 to 230 and y 50
// to 150, while a collision area of 60 by 20 would cover y 40 to 60.
GardenObject* Gardener::createUnit()
{
    GardenObjectAction* object = GardenObjectAction::create();
    if (!object) {
        return nullptr;
    }
    object->setImageNode(GardenImageSpine::create());
    object->setTouchNode(touchNodeAt(engine::Size(), engine::Vec2(0.5f, 0.0f)));
    object->setCollisionNode(collisionNodeAt(engine::Size(), engine::Vec2(0.5f, 0.5f)));
    return object;
}

GardenObject* Gardener::createUnit(engine::Dictionary* record, UnitMasterData* unitMaster)
{
    GardenObject* object = createUnit();
    // A null object or record is ignored there, so the result is then null or the bare unit.
    applyDataToUnit(object, record, unitMaster);
    return object;
}

engine::Array* Gardener::createUnits(engine::Array* records, UnitMasterData* unitMaster)
{
    // Units need the master table as well as the records. A missing input gives null, while an
    // empty list of records gives an empty array.
    if (!records || !unitMaster) {
        return nullptr;
    }
    return eachRecord(records, [unitMaster](engine::Dictionary* record) { return createUnit(record, unitMaster); });
}

engine::Array* Gardener::createParty(engine::Dictionary* unitData, UnitMasterData* unitMaster)
{
    return createUnits(pickOutPartyData(unitData), unitMaster);
}

engine::Array* Gardener::createGuests(engine::Dictionary* unitData, UnitMasterData* unitMaster)
{
    return createUnits(pickOutGuestsData(unitData), unitMaster);
}

GardenObject* Gardener::createSpriteObject()
{
    GardenObjectPositionFixed* object = GardenObjectPositionFixed::create();
    GardenImageSprite* sprite = GardenImageSprite::create();
    if (!object || !sprite) {
        return nullptr;
    }
    // The placeholder must be set up first, because both areas below take their size and anchor
    // from the sprite.
    sprite->setup(kPlaceholderPicture);
    object->setImageNode(sprite);
    object->setTouchNode(touchNodeAt(sprite->getTouchAreaSize(), sprite->getAnchorPoint()));
    object->setCollisionNode(collisionNodeAt(sprite->getCollisionAreaSize(), sprite->getAnchorPoint()));
    return object;
}

engine::Array* Gardener::createSpriteObjects(engine::Array* records, UnitMasterData* unitMaster)
{
    // Only the records are required here; without the master table the still objects are made all
    // the same, but no unit is attached to them.
    if (!records) {
        return nullptr;
    }
    return eachRecord(records, [unitMaster](engine::Dictionary* record) {
        GardenObject* object = createSpriteObject();
        // If creation failed, the null object is ignored here and then dropped by eachRecord.
        applyDataToSpriteObject(object, record, unitMaster);
        return object;
    });
}

engine::Array* Gardener::createStillObjects(engine::Dictionary* garden, UnitMasterData* unitMaster)
{
    return createSpriteObjects(pickOutObjectsData(garden), unitMaster);
}

// Makes an area that only blocks: it has an image node and a collision node but no touch node, so
// code that handles all kinds of objects must expect a null touch node. Its size stays zero until
// a record is applied.
GardenObject* Gardener::createNoEntryArea()
{
    GardenObjectOuterFrame* object = GardenObjectOuterFrame::create();
    if (!object) {
        return nullptr;
    }
    object->setImageNode(GardenImageNone::create());
    object->setCollisionNode(collisionNodeAt(engine::Size(), engine::Vec2(0.5f, 0.5f)));
    return object;
}

engine::Array* Gardener::createNoEntryArea(engine::Array* records)
{
    if (!records) {
        return nullptr;
    }
    return eachRecord(records, [](engine::Dictionary* record) {
        GardenObject* object = createNoEntryArea();
        applyDataToNoEntryArea(object, record);
        return object;
    });
}

engine::Array* Gardener::createOuterFrames(engine::Dictionary* garden)
{
    return createNoEntryArea(pickOutOuterFrameData(garden));
}

void Gardener::applyDataToUnit(GardenObject* object, engine::Dictionary* record, UnitMasterData* unitMaster)
{
    if (!object || !record) {
        return;
    }
    // The id is kept as text for the table lookup; its number is needed only when the table has no
    // record for it.
    const std::string id = textOf(record, Key::kId);
    const float scale = numberOf(record, Key::kScale);
    engine::Dictionary* card = dictionaryUnder(record, Key::kCard);

    // Master data, owned card, guest number and scale apply only to a spine image. With any other
    // image node the object just gets its position.
    if (auto* spine = dynamic_cast<GardenImageSpine*>(object->getImageNode())) {
        engine::Dictionary* master = unitMaster ? unitMaster->getRecordByMasterId(id) : nullptr;
        // Only a unit the player owns is attached: the detail card and its previous and next
        // buttons need the owned record.
        QOXUnit* unit = unitOf(master, card);
        if (card) {
            object->setUnit(unit);
        }
        object->setGuestFrameNumber(DataConverter::toInt(record->objectForKey(Key::kGuest), 0));

        // Without a record the unit's own id is the one the garden document names.
        const int ownId = master ? unit->getMaster().m_card_id : DataConverter::toInt(record->objectForKey(Key::kId), 0);
        BattleCharacterForMotion::Config config = configOf(*unit, ownId, unitMaster);
        spine->setup(config);

        // The record's scale wins, then the size from the unit's own master, then 1. A record
        // scale of 0 with a master size of 1.3 gives 1.3, and with a master size of 0 gives 1. The
        // size is that of the unit itself, even when a display unit is shown.
        float shownScale = scale != 0.0f ? scale : unit->getMaster().size;
        if (shownScale == 0.0f) {
            shownScale = 1.0f;
        }
        static_cast<GardenImage*>(spine)->updateScale(shownScale);
    }
    object->setPosition(positionOf(record));
}

void Gardener::applyDataToSpriteObject(GardenObject* object, engine::Dictionary* record, UnitMasterData* unitMaster)
{
    if (!object || !record) {
        return;
    }
    auto* sprite = dynamic_cast<GardenImageSprite*>(object->getImageNode());
    const std::string path = textOf(record, Key::kPath);
    // The path is stored only once its picture has been loaded, so it never names a picture that
    // was refused while the placeholder is showing.
    if (sprite && path != KWJSONConverter::kDefaultMarker && loadStillPicture(sprite, path)) {
        object->setPicturePath(path);
    }
    const std::string id = textOf(record, Key::kId);
    // The marker is not passed on as if it were an id; a record without one stores an empty text.
    object->setRecordId(id != KWJSONConverter::kDefaultMarker ? id : std::string());
    // The areas were sized for the placeholder when the object was made, so they are measured
    // again now that the record's picture may have replaced it.
    if (GardenImage* image = object->getImage()) {
        if (GardenTouchLayer* touch = object->getTouchNode()) {
            touch->setContentSize(image->getTouchAreaSize());
            // Called after the new content size is set, so that the debug area is brought up to
            // date with it.
            touch->setSizeOfDebugArea();
        }
        if (CollisionNode* collision = object->getCollisionNode()) {
            collision->setAreaSize(image->getCollisionAreaSize());
        }
    }
    object->setPosition(positionOf(record));
    engine::Dictionary* card = dictionaryUnder(record, Key::kCard);
    // A unit needs both the owned record and the table. An id the table does not know still gives
    // a unit, with empty master values.
    if (unitMaster && card) {
        object->setUnit(unitOf(unitMaster->getRecordByMasterId(id), card));
    }
    if (GardenImage* image = object->getImage()) {
        // Without a scale the picture is shown at 1; the master's size plays no part here, unlike
        // for units. The areas above were measured before this scale is applied.
        const float scale = numberOf(record, Key::kScale);
        image->updateScale(scale != 0.0f ? scale : 1.0f);
    }
}

void Gardener::applyDataToNoEntryArea(GardenObject* object, engine::Dictionary* record)
{
    if (!object || !record) {
        return;
    }
    // A missing width or height reads as 0. The same size goes to the image node and the collision
    // area, so the two agree.
    const engine::Size size(numberOf(record, Key::kW), numberOf(record, Key::kH));
    if (engine::Node* image = object->getImageNode()) {
        image->setContentSize(size);
    }
    if (CollisionNode* collision = object->getCollisionNode()) {
        collision->setAreaSize(size);
    }
    object->setPosition(positionOf(record));
}

void Gardener::applyDebugMode(engine::Array* objects, engine::Dictionary* garden)
{
    engine::Dictionary* debug = pickOutDebugData(garden);
    if (!objects || !debug) {
        return;
    }
    // Only the value 1 switches an area on. Any other value leaves the areas as they are, so this
    // method can show them but never hides them again.
    const bool touchShown = DataConverter::toInt(debug->objectForKey(Key::kVisibleTouch), 0) == 1;
    const bool collisionShown = DataConverter::toInt(debug->objectForKey(Key::kVisibleCollision), 0) == 1;
    for (engine::Ref* element : *objects) {
        auto* object = dynamic_cast<GardenObject*>(element);
        if (!object) {
            continue;
        }
        if (touchShown && object->getTouchNode()) {
            object->getTouchNode()->setVisibleOfDebugArea(true);
        }
        if (collisionShown && object->getCollisionNode()) {
            object->getCollisionNode()->setVisibleOfDebugArea(true);
        }
    }
}

void Gardener::addGardenObject(GardenLayer* layer, GardenObject* object)
{
    // Everything needed is checked before the first registration, so an object is never left half
    // added: it goes into the container, the collision manager and the layer, or into none of
    // them.
    if (!layer || !object || !layer->getObjectContainer() || !layer->getCollisionNodeManager() ||
        !object->getCollisionNode()) {
        return;
    }
    layer->getObjectContainer()->add(object);
    layer->getCollisionNodeManager()->add(object->getCollisionNode());
    layer->addChild(object);
    // Started last, when the object is already registered and a child of the layer.
    object->startup();
}

void Gardener::removeGardenObject(GardenLayer* layer, GardenObject* object)
{
    if (!layer || !object) {
        return;
    }
    // The container may hold the last reference but one; the object must outlive its removal.
    engine::RefPtr<GardenObject> kept(object);
    if (GardenObjectContainer* container = layer->getObjectContainer()) {
        container->remove(object);
    }
    if (CollisionNodeManager* collisions = layer->getCollisionNodeManager()) {
        collisions->remove(object->getCollisionNode());
    }
    // The reference above ends with this method, so a caller that wants to use the object
    // afterwards must hold one of its own.
    object->removeFromParentAndCleanup(true);
}

void Gardener::removeGardenObjectAll(GardenLayer* layer)
{
    GardenObjectContainer* container = layer ? layer->getObjectContainer() : nullptr;
    if (!container) {
        return;
    }
    if (engine::Array* objects = container->getObjects()) {
        // The loop walks the container's own array, so objects are only detached from their parent
        // here; the container is emptied after the loop, because removing entries during it would
        // change the array being walked.
        for (engine::Ref* element : *objects) {
            if (auto* object = dynamic_cast<GardenObject*>(element)) {
                object->removeFromParentAndCleanup(true);
            }
        }
    }
    container->removeAll();
    if (CollisionNodeManager* collisions = layer->getCollisionNodeManager()) {
        collisions->removeAll();
    }
}
