#pragma once

#include "Connection/ConnectableLayer.h"

#include "engine/base/Geometry.h"

#include <string>

// The clear-time record of a stage with time records: on entering it compares this battle's play
// time with the best time of the stage's clear-time save and moves the battle on to the clear
// direction; asked to show itself, it shows the times and marks a first record or a new best.
class BattleClearTimeRecord : public ConnectableLayer {
public:
    struct Record {
        // The best time before this battle, and the best time now, in seconds.
        float last = 0.0f;
        float best = 0.0f;
        // No earlier best.
        bool first = false;
        // This battle set a new best.
        bool update = false;
        // The stage shows the record.
        bool enable = false;
    };

    // The longest time the display can show (59:59).
    static constexpr float kMaxPlayTime = 3599.0f;

    static BattleClearTimeRecord* create(const engine::Size& size);

    virtual bool initWithSize(const engine::Size& size);
    // Compares the times, then the battle goes on to the clear direction.
    void onEnter() override;

    // The battle's stop watch in whole seconds, at most kMaxPlayTime (which it is without a watch).
    static float getPlayTime();
    // The record of the stage's clear-time save against this battle's play time; an empty record
    // when the save holds nothing.
    static void loadRecordData(Record& record);
    // "new", "update" or "stay".
    static std::string choiceTimeLine(const Record& record);
    // Only when the record is shown: the time display at the position with its timeline.
    void startDisplay(const engine::Vec2& position);

    const Record& getRecord() const { return _record; }
    bool isDisplayStarted() const { return _displayStarted; }
    const engine::Vec2& getDisplayPosition() const { return _displayPosition; }

    std::string getDumpClassName() const override { return "BattleClearTimeRecord"; }

private:
    Record _record;
    bool _displayStarted = false;
    engine::Vec2 _displayPosition;
};
