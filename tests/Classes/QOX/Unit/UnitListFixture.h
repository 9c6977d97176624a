#pragma once

#include "Classes/QOX/ModelFixture.h"

#include "Core/Json/DataConverter.h"
#include "Core/Json/KWJSON.h"
#include "QOX/Common/QOXStaticDataCollection.h"
#include "QOX/Unit/QOXUnit.h"
#include "QOX/Unit/QOXUnitContainer.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A unit list filled from tests/data/QOX/unit_list_reply.json with the fixture masters, as a unit
// page fills its data source's container (the table of its units is in unit_models_expected.txt).
class UnitListFixture : public ModelFixture {
protected:
    void SetUp() override
    {
        ModelFixture::SetUp();
        installMasters();
        QOXUnitContainer::isDescOrder = true;
        _container = QOXUnitContainer::create();
    }
    void TearDown() override
    {
        QOXUnitContainer::isDescOrder = true;
        _container.reset();
        ModelFixture::TearDown();
    }

    static engine::Array* replyUnits()
    {
        const std::string text =
            engine::FileUtils::getInstance()->getStringFromFile(testData("QOX/unit_list_reply.json"));
        auto* reply = DataConverter::toDictionaryObject(KWJSON::JSONObjectWithString(text));
        EXPECT_NE(reply, nullptr);
        return reply ? DataConverter::toArrayObject(reply->objectForKey("units")) : nullptr;
    }
    // The reply's units with their masters and party values; obtained experience 30 for units 1
    // and 4, 10 for unit 6.
    void fill()
    {
        engine::Array* replied = replyUnits();
        _container->initUnitsWithParameter(replied);
        QOXUnitContainer::assignMaster(QOXStaticDataCollection::sharedInstance()->getUnitMaster()->getRecords(),
                                       _container->getUnits());
        for (std::size_t i = 0; i < replied->count(); ++i) {
            unit(static_cast<int>(i))->setDeckStatus(static_cast<engine::Dictionary*>(replied->getObjectAtIndex(i)));
        }
        unit(1)->setObtainExp(30);
        unit(4)->setObtainExp(30);
        unit(6)->setObtainExp(10);
    }
    QOXUnit* unit(int id) const { return _container->getUnitById(id); }
    // The container ids in list order.
    std::vector<int> order() const
    {
        std::vector<int> ids;
        _container->pickOutUnitIds(ids);
        return ids;
    }
    // The container ids of the units of an array, in its order.
    static std::vector<int> idsOf(engine::Array* units)
    {
        std::vector<int> ids;
        if (units != nullptr) {
            for (engine::Ref* object : *units) {
                ids.push_back(static_cast<QOXUnit*>(object)->getId());
            }
        }
        return ids;
    }

    engine::RefPtr<QOXUnitContainer> _container;
};
