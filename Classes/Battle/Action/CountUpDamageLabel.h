#pragma once

#include "Core/Widget/KWLabel.h"

// A number label that counts up to its value in a number of even steps over a duration,
// starting from a share of the value.
class CountUpDamageLabel : public KWLabel {
public:
    // A label in the bitmap font showing "0" until start(); null when the font does not load.
    static CountUpDamageLabel* create(int value, int updateCount, float startingPercentage, float duration,
                                      const char* font, int size);
    // A label showing `text`, with nothing to count.
    static CountUpDamageLabel* create(const char* text, const char* font, int size);

    virtual float getStopValue() { return _stopValue; }
    virtual void setStopValue(float value) { _stopValue = value; }
    virtual float getCountValue() { return _countValue; }
    virtual void setCountValue(float value) { _countValue = value; }
    virtual float getStartingPercentage() { return _startingPercentage; }
    virtual void setStartingPercentage(float percentage) { _startingPercentage = percentage; }
    virtual float getDuration() { return _duration; }
    virtual void setDuration(float duration) { _duration = duration; }
    virtual int getUpdateCount() { return _updateCount; }
    virtual void setUpdateCount(int count) { _updateCount = count; }

    // Starts counting from the starting share; a count with nothing to do shows the value at once.
    void start();
    // Shows the value and stops counting.
    void complete();

    std::string getDumpClassName() const override { return "CountUpDamageLabel"; }

private:
    void countUp(float dt);
    bool isCompleted() const;
    void showCount();

    float _stopValue = 0.0f;
    float _countValue = 0.0f;
    float _startingPercentage = 0.0f;
    float _duration = 0.0f;
    int _updateCount = 0;
};
