#pragma once

#include "Battle/Result/Base/BattleResultLayoutLayer.h"

#include <string>

namespace engine {
class Label;
class Node;
class Ref;
class Sprite;
} // namespace engine

// The header above the quest result pages: the episode and the stage, and a caption the result
// layer changes page by page. The end of its "start" timeline, passed up to the result layer,
// opens the first page.
class BRHeaderLayer : public BattleResultLayoutLayer {
public:
    static constexpr const char* kLoaderName = "BRHeaderLayer";
    static constexpr const char* kLayoutFile = "ccbi/battleresult/BRHeaderLayer.ccbi";

    ENGINE_CREATE_FUNC(BRHeaderLayer)

    // The header read from its layout; null (with a log line) when the file cannot be read.
    static BRHeaderLayer* createFromCcbi();

    ~BRHeaderLayer() override;

    // Names the episode and the stage of the running result (empty texts without one).
    void onEnter() override;

    // "headerImage" (sprite), "headerName", "mapName" and "stageName" (labels), each retained.
    bool onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The caption: nothing when the layout has no "headerName".
    void changeText(const std::string& text);

    engine::Sprite* getHeaderImage() const { return _headerImage; }
    engine::Label* getHeaderName() const { return _headerName; }
    engine::Label* getMapName() const { return _mapName; }
    engine::Label* getStageName() const { return _stageName; }

private:
    engine::Sprite* _headerImage = nullptr;
    engine::Label* _headerName = nullptr;
    engine::Label* _mapName = nullptr;
    engine::Label* _stageName = nullptr;
};
