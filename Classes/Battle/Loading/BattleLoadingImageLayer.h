#pragma once

#include "Battle/Loading/BattleDataSettingLayerBase.h"

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

#include <string>

class KWJSON;

// The plain battle loading screen: a black background, the stage's loading picture in the middle
// (several pictures take turns, one per update) and a small "NOW LOADING" line with the set-up's
// progress at the bottom left. Its start and finish are fades; the battle waits on the picture's.
class BattleLoadingImageLayer : public BattleDataSettingLayerBase {
public:
    static constexpr int kBackgroundTag = 111;
    static constexpr const char* kPictureFolder = "images/battle_loading";
    // The picture of a stage that names none.
    static constexpr const char* kDefaultLoadingId = "1";

    ENGINE_CREATE_FUNC(BattleLoadingImageLayer)

    BattleLoadingImageLayer() = default;
    ~BattleLoadingImageLayer() override;

    // Covers the visible area with the background, the (still empty) picture and the line.
    bool init() override;

    // The pictures of the document's "loading_id", a "#"-joined list of ids. The ids come from
    // the server and become file names, so an id that is not a plain name is skipped; the
    // default picture stands in when the id is missing, "0", empty or has no usable piece.
    void setupImagePathsFromJSON(KWJSON* json);

    void playStartAction() override;
    void playFinishAction() override;
    // True when the picture's fade of that tag is not running. Off the stage no fade can run, so
    // a screen that is not shown never holds the battle start.
    bool isFinishedAction(int actionId) override;
    // The next picture and the loading line; the seconds are not used.
    void updateLayer(float seconds) override;

    virtual engine::Array* getPathList() const { return _pathList.get(); }
    virtual int getPathIndex() const { return _pathIndex; }
    virtual engine::Sprite* getMainSprite() const { return _mainSprite.get(); }
    virtual engine::Label* getProgressLabel() const { return _progressLabel.get(); }
    // Counts updates, not seconds.
    virtual float getTotalElapsed() const { return _totalElapsed; }
    virtual void setTotalElapsed(float elapsed) { _totalElapsed = elapsed; }

    std::string getDumpClassName() const override { return "BattleLoadingImageLayer"; }

private:
    void showNextPicture();

    engine::RefPtr<engine::Array> _pathList;
    int _pathIndex = 0;
    engine::RefPtr<engine::Sprite> _mainSprite;
    engine::RefPtr<engine::Label> _progressLabel;
    float _totalElapsed = 0.0f;
};
