#pragma once

#include "Core/Scene/KWLayer.h"

// The story player: the story scene's one contents layer. It builds the stage when it enters and
// walks the script one message per tap.
class SpeakLayer : public KWLayer {
public:
    ENGINE_CREATE_FUNC(SpeakLayer)

    ~SpeakLayer() override;

    // The index shown before the last change, and the index of the message on show.
    virtual int getBeforeTalkIndex() const { return _beforeTalkIndex; }
    virtual void setBeforeTalkIndex(int index) { _beforeTalkIndex = index; }
    virtual int getTalkIndex() const { return _talkIndex; }
    virtual void setTalkIndex(int index) { _talkIndex = index; }

    std::string getDumpClassName() const override { return "SpeakLayer"; }

private:
    int _beforeTalkIndex = 0;
    int _talkIndex = 0;
};
