#pragma once

#include "QOX/Event/QOXEventBoxRewardNode.h"
#include "QOX/Event/QOXEventRewardDataSource.h"

#include "engine/base/Ref.h"

#include <string>
#include <utility>
#include <vector>

class KWJSON;
class QOXContents;

// What the event box reward page shows beyond the reward page's document: the point frame, title
// and number, the advice above the boxes, the message after an opening and its clear picture, and
// per box number the row it shows and how the box opens (by following a link or by a request) with
// the texts of its confirmation and what it holds.
class QOXEventBoxRewardDataSource : public QOXEventRewardDataSource {
public:
    // How one box opens and what it holds. A copy holds its own reference on the contents.
    struct BoxConfig {
        bool transition = false;
        std::string openUrl;
        std::string openText;
        std::string openOkText;
        std::string openCancelText;
        engine::RefPtr<QOXContents> contents;
    };
    using RewardConfigList = std::vector<std::pair<int, QOXEventBoxRewardNode::Config>>;
    using BoxConfigList = std::vector<std::pair<int, BoxConfig>>;

    ENGINE_CREATE_FUNC(QOXEventBoxRewardDataSource)

    QOXEventBoxRewardDataSource() = default;
    ~QOXEventBoxRewardDataSource() override;

    bool init() override;
    // The reward page's keys (the "reward" object read by setupRewardConfigs), then this page's own.
    void setup(KWJSON* reply) override;
    // Both lists emptied, then one row and one box per object entry of "reward", in document order,
    // numbered by the entry's key (0 for a key that is not a number); other entries are skipped.
    void setupRewardConfigs(KWJSON* rewards) override;

    // Drops the boxes (and their references on the contents).
    virtual void initBoxConfigs();
    virtual std::string getPointFramePath() const { return _pointFramePath; }
    virtual std::string getPointTitle() const { return _pointTitle; }
    virtual std::string getPointNum() const { return _pointNum; }
    virtual std::string getOpenedText() const { return _openedText; }
    virtual std::string getClearImagePath() const { return _clearImagePath; }
    virtual std::string getAdviceText() const { return _adviceText; }

    // The first row / box with that number; a default one when there is none.
    QOXEventBoxRewardNode::Config getRewardConfig(int number) const;
    BoxConfig getBoxConfig(int number) const;
    // Every row in document order with its box number.
    const RewardConfigList& getRewardConfigList() const { return _rewardConfigs; }
    const BoxConfigList& getBoxConfigList() const { return _boxConfigs; }

private:
    RewardConfigList _rewardConfigs;
    BoxConfigList _boxConfigs;
    std::string _pointFramePath;
    std::string _pointTitle;
    std::string _pointNum;
    std::string _openedText;
    std::string _clearImagePath;
    std::string _adviceText;
};
