/*
 * Supplies the evolution's own parts to the shared result scene: the record read from the reply,
 * the contents layer and the mask layer. The base class stores the record as a general reference,
 * so it is cast back whenever it is read.
 */
#include "UnitMenu/Evolution/Direction/UnitEvolutionScene.h"

#include "Core/Json/KWJSON.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionData.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionLayer.h"
#include "UnitMenu/Evolution/Direction/UnitEvolutionMaskLayer.h"

std::string UnitEvolutionScene::_accessUrl;
KWJSON* UnitEvolutionScene::_json = nullptr;

UnitEvolutionScene::~UnitEvolutionScene() = default;

bool UnitEvolutionScene::init()
{
    return KWScene::init();
}

UnitEvolutionData* UnitEvolutionScene::getData() const
{
    return dynamic_cast<UnitEvolutionData*>(getRecord());
}

void UnitEvolutionScene::setData(UnitEvolutionData* data)
{
    setRecord(data);
}

void UnitEvolutionScene::initialize(KWJSON* json)
{
    // The document is autoreleased: it is kept only for the build it is read by.
    _json = json;
    // Whatever this call builds can read _json, so the pointer has to be set before it and cleared
    // after it.
    ResultDirectionScene::initialize(json);
    _json = nullptr;
}

engine::Ref* UnitEvolutionScene::createRecord(KWJSON* json)
{
    UnitEvolutionData* data = UnitEvolutionData::create();
    if (data != nullptr) {
        data->setup(json);
    }
    return data;
}

KWLayer* UnitEvolutionScene::createContentsLayer()
{
    return engine::createWithInit<UnitEvolutionLayer>();
}

engine::Node* UnitEvolutionScene::createMaskLayer()
{
    return UnitEvolutionMaskLayer::createFromCcbi();
}
