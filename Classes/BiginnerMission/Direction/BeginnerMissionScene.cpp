/*
 * Supplies the parts that the base result scene asks for: the record made from the reply, the
 * board and the footer mask. The record is kept by the base class, and the board reads it back
 * through getData.
 */
#include "BiginnerMission/Direction/BeginnerMissionScene.h"

#include "BiginnerMission/Direction/BeginnerMissionData.h"
#include "BiginnerMission/Direction/BeginnerMissionLayer.h"
#include "BiginnerMission/Direction/BeginnerMissionMaskLayer.h"

// Shared by all instances, so it must be written before a scene reads it through accessUrl().
std::string BeginnerMissionScene::_accessUrl;

BeginnerMissionScene::~BeginnerMissionScene() = default;

bool BeginnerMissionScene::init()
{
    return KWScene::init();
}

BeginnerMissionData* BeginnerMissionScene::getData() const
{
    // A record of another class gives null, just as no record does.
    return dynamic_cast<BeginnerMissionData*>(getRecord());
}

void BeginnerMissionScene::setData(BeginnerMissionData* data)
{
    setRecord(data);
}

engine::Ref* BeginnerMissionScene::createRecord(KWJSON* json)
{
    BeginnerMissionData* data = BeginnerMissionData::create();
    if (data != nullptr) {
        data->setup(json);
    }
    return data;
}

KWLayer* BeginnerMissionScene::createContentsLayer()
{
    return BeginnerMissionLayer::createFromCcbi();
}

engine::Node* BeginnerMissionScene::createMaskLayer()
{
    return BeginnerMissionMaskLayer::createFromCcbi();
}
