/*
 * Fills in the refine parts of the shared result direction: the record built from the reply, the
 * contents layer and the mask layer. The record travels through the base's generic slot and is
 * cast back to its type in getData(), from where the success layer picks it up through
 * runningData().
 */
#include "EquipMenu/Refine/Direction/EquipRefineScene.h"

#include "Core/Json/KWJSON.h"
#include "EquipMenu/Refine/Direction/EquipRefineData.h"
#include "EquipMenu/Refine/Direction/EquipRefineLayer.h"
#include "EquipMenu/Refine/Direction/EquipRefineMaskLayer.h"

#include "engine/director/Director.h"

std::string EquipRefineScene::_accessUrl;
KWJSON* EquipRefineScene::_json = nullptr;

EquipRefineScene::~EquipRefineScene() = default;

bool EquipRefineScene::init()
{
    return KWScene::init();
}

EquipRefineData* EquipRefineScene::getData() const
{
    // The slot holds a plain Ref, so an empty slot and a record of another type both come back as
    // null.
    return dynamic_cast<EquipRefineData*>(getRecord());
}

void EquipRefineScene::setData(EquipRefineData* data)
{
    setRecord(data);
}

void EquipRefineScene::initialize(KWJSON* json)
{
    // The document is autoreleased: it is kept only for the build it is read by.
    _json = json;
    ResultDirectionScene::initialize(json);
    _json = nullptr;
}

EquipRefineData* EquipRefineScene::runningData()
{
    auto* scene = dynamic_cast<EquipRefineScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getData() : nullptr;
}

engine::Ref* EquipRefineScene::createRecord(KWJSON* json)
{
    EquipRefineData* data = EquipRefineData::create();
    if (data != nullptr) {
        data->setup(json);
    }
    return data;
}

KWLayer* EquipRefineScene::createContentsLayer()
{
    return engine::createWithInit<EquipRefineLayer>();
}

engine::Node* EquipRefineScene::createMaskLayer()
{
    return EquipRefineMaskLayer::createFromCcbi();
}
