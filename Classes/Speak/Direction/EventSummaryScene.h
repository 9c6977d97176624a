#pragma once

#include "Core/Scene/KWScene.h"
#include "Core/Scene/KWSceneChangeLayerInterface.h"

#include <string>

class EventSummaryData;

// The event summary scene (scene 20): it fetches the event's opening script from its access path
// and plays the event's layout in its one contents layer.
class EventSummaryScene : public KWScene, public KWSceneChangeLayerInterface {
public:
    // The server path of the event summary; written by the "eventop" link.
    static std::string _accessUrl;

    ~EventSummaryScene() override;

    KWLayer* changeToContentsLayer() override;

    // The script of the opening on show; null until a good reply has been read. Set does not retain.
    virtual EventSummaryData* getData() const { return _data; }
    virtual void setData(EventSummaryData* data) { _data = data; }

    // The alert an unreadable reply or a refused link gets: its "O K" leads to the title.
    void showContactAlert();

    // The running scene when it is an event summary scene; null otherwise.
    static EventSummaryScene* running();

private:
    EventSummaryData* _data = nullptr;
};
