#pragma once

#include "Classes/QOX/ModelFixture.h"

#include "ManyBattle/MBFloorData.h"
#include "ManyBattle/MBFloorObserver.h"
#include "ManyBattle/MBFloorsData.h"
#include "ManyBattle/MBFriendData.h"
#include "ManyBattle/MBFriendsData.h"

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/FrameDriver.h"
#include "support/ResourcePack.h"
#include "support/TouchInjector.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// The tower's floors and friends as plain records, the fixture unit masters (units 101 to 103 and
// more) installed, the server half of the pack on the search paths for the floor layouts and
// pictures, and a running scene stepped at 1/60 s with fingers played through the dispatcher.
class MBTowerFixture : public ModelFixture {
public:
    static constexpr int kBattleFloorHeight = 230;
    static constexpr int kEntranceHeight = 120;
    static constexpr int kRoofHeight = 180;

    // The floor ids are 1000 + number (the entrance and roof have 0 and 9999).
    struct FloorSpec {
        MBFloorData::Type type;
        int number;
        int cleared;
        int locked;
        int last;
    };

    std::vector<std::string> searchPaths() const override
    {
        return {_dir.file("pack/"), testsupport::serverResourcesPath()};
    }

    void SetUp() override
    {
        ModelFixture::SetUp();
        installMasters();
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        driver.stepFrames(1);
    }

    static MBFloorData* makeFloor(const FloorSpec& spec)
    {
        MBFloorData* floor = MBFloorData::create();
        floor->setType(spec.type);
        floor->setFloorNumber(spec.number);
        floor->setFloorID(spec.type == MBFloorData::First ? 0 : spec.type == MBFloorData::Last ? 9999 : 1000 + spec.number);
        floor->setFloorName(spec.type == MBFloorData::Enemy ? std::to_string(spec.number) + "F" : "");
        floor->setCleared(spec.cleared);
        floor->setLocked(spec.locked);
        floor->setLast(spec.last);
        floor->setRewardName("Tower Coin x" + std::to_string(spec.number * 10));
        floor->setRewardPath("phtml/sp/image/battletower/item_homecoin.png");
        floor->setImageColor(engine::Color3B(static_cast<std::uint8_t>(10 * spec.number), 80, 120));
        const int height = spec.type == MBFloorData::First ? kEntranceHeight
                           : spec.type == MBFloorData::Last ? kRoofHeight
                                                            : kBattleFloorHeight;
        floor->setFloorSize(engine::Size(640.0f, static_cast<float>(height)));
        return floor;
    }
    static MBFloorData* battleFloor(int number, int cleared = 0, int locked = 0, int last = 0)
    {
        return makeFloor({MBFloorData::Enemy, number, cleared, locked, last});
    }

    // The entrance, battle floors 1 to `battleFloors` of which the first `cleared` are cleared,
    // the one after them open and the rest locked (the top one marked last), then the roof.
    static MBFloorsData* floorsOf(int battleFloors, int cleared)
    {
        MBFloorsData* floors = MBFloorsData::create();
        floors->addFloor(makeFloor({MBFloorData::First, 0, 0, 0, 0}));
        for (int number = 1; number <= battleFloors; ++number) {
            const bool isCleared = number <= cleared;
            const bool isLocked = !isCleared && number > cleared + 1;
            floors->addFloor(battleFloor(number, isCleared ? 1 : 0, isLocked ? 1 : 0, number == battleFloors ? 1 : 0));
        }
        floors->addFloor(makeFloor({MBFloorData::Last, battleFloors + 1, 0, 0, 0}));
        return floors;
    }

    static MBFriendData* makeFriend(int id, std::int64_t floorId, const std::string& name, int leader, int allCleared = 0)
    {
        MBFriendData* friendData = MBFriendData::create();
        friendData->setFriendDataID(id);
        friendData->setFloorId(floorId);
        friendData->setUserName(name);
        friendData->setLeaderMCardID(leader);
        friendData->setAllCleared(allCleared);
        return friendData;
    }
    // Friends 1..count on the floor with leaders 101, 102, 103 in turn, named "Friend <id>".
    static MBFriendsData* friendsOn(std::int64_t floorId, int count)
    {
        MBFriendsData* friends = MBFriendsData::create();
        for (int id = 1; id <= count; ++id) {
            friends->addFriend(makeFriend(id, floorId, "Friend " + std::to_string(id), 101 + (id - 1) % 3));
        }
        return friends;
    }

    // A floor observer that counts the taps, by floor number.
    struct TapRecorder : MBFloorObserver {
        void onTappedFloor(MBFloorData* floor) override { tapped.push_back(floor != nullptr ? floor->getFloorNumber() : -1); }
        std::vector<int> tapped;
    };

    testsupport::FrameDriver driver;
    testsupport::TouchInjector fingers{driver};
    engine::Scene* scene = nullptr;
};
