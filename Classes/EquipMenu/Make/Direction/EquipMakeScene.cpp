/*
 * Supplies the parts the shared result direction scene is built from: the record read from the
 * reply, the contents layer and the footer mask. The base class keeps the record, and
 * runningData() lets layers reach it through the director without a pointer to the scene.
 */
#include "EquipMenu/Make/Direction/EquipMakeScene.h"

#include "Core/Json/KWJSON.h"
#include "EquipMenu/Make/Direction/EquipMakeData.h"
#include "EquipMenu/Make/Direction/EquipMakeLayer.h"
#include "EquipMenu/Make/Direction/EquipMakeMaskLayer.h"

#include "engine/director/Director.h"

std::string EquipMakeScene::_accessUrl;
KWJSON* EquipMakeScene::_json = nullptr;

EquipMakeScene::~EquipMakeScene() = default;

bool EquipMakeScene::init()
{
    return KWScene::init();
}

EquipMakeData* EquipMakeScene::getData() const
{
    // Null too when the base holds a record of another type.
    return dynamic_cast<EquipMakeData*>(getRecord());
}

void EquipMakeScene::setData(EquipMakeData* data)
{
    setRecord(data);
}

EquipMakeData* EquipMakeScene::runningData()
{
    // A missing or different running scene casts to null, so callers must check the result.
    auto* scene = dynamic_cast<EquipMakeScene*>(engine::Director::getInstance()->getRunningScene());
    return scene != nullptr ? scene->getData() : nullptr;
}

void EquipMakeScene::initialize(KWJSON* json)
{
    // The document is autoreleased: it is kept only for the build it is read by.
    _json = json;
    ResultDirectionScene::initialize(json);
    _json = nullptr;
}

engine::Ref* EquipMakeScene::createRecord(KWJSON* json)
{
    EquipMakeData* data = EquipMakeData::create();
    if (data != nullptr) {
        data->setup(json);
    }
    return data;
}

KWLayer* EquipMakeScene::createContentsLayer()
{
    return engine::createWithInit<EquipMakeLayer>();
}

engine::Node* EquipMakeScene::createMaskLayer()
{
    return EquipMakeMaskLayer::createFromCcbi();
}
