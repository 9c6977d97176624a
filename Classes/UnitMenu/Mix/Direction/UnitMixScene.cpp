/*
 * Supplies the result scene's base class with the parts particular to a training: a record read
 * from the reply, a contents layer and a mask layer. The record lives in the base's slot, which
 * setData() writes and getData() reads through a cast, so a missing record and one of another type
 * both read as null.
 */
#include "UnitMenu/Mix/Direction/UnitMixScene.h"

#include "Core/Json/KWJSON.h"
#include "UnitMenu/Mix/Direction/UnitMixData.h"
#include "UnitMenu/Mix/Direction/UnitMixLayer.h"
#include "UnitMenu/Mix/Direction/UnitMixMaskLayer.h"

std::string UnitMixScene::_accessUrl;
int UnitMixScene::_type = 0;
KWJSON* UnitMixScene::_json = nullptr;

UnitMixScene::~UnitMixScene() = default;

bool UnitMixScene::init()
{
    return KWScene::init();
}

UnitMixData* UnitMixScene::getData() const
{
    return dynamic_cast<UnitMixData*>(getRecord());
}

void UnitMixScene::setData(UnitMixData* data)
{
    setRecord(data);
}

void UnitMixScene::initialize(KWJSON* json)
{
    // The document is autoreleased: it is kept only for the build it is read by.
    _json = json;
    ResultDirectionScene::initialize(json);
    _json = nullptr;
}

engine::Ref* UnitMixScene::createRecord(KWJSON* json)
{
    UnitMixData* data = UnitMixData::create();
    // When no record could be made, null is returned and the reply stays unread.
    if (data != nullptr) {
        data->setup(json);
    }
    return data;
}

KWLayer* UnitMixScene::createContentsLayer()
{
    return engine::createWithInit<UnitMixLayer>();
}

engine::Node* UnitMixScene::createMaskLayer()
{
    return UnitMixMaskLayer::createFromCcbi();
}
