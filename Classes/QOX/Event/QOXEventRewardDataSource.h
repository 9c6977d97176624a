#pragma once

#include "QOX/Common/QOXContents.h"
#include "QOX/Common/QOXIncentiveNode.h"
#include "QOX/Event/QOXEventPointRewardNode.h"

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <vector>

class KWJSON;

namespace engine {
class Dictionary;
}

// What the event reward page shows, read from its reply: where the back button leads, the
// background and header pictures, the term and info texts, the featured units and equipment (each
// with its master record looked up; entries without one stay in the list and are not shown) and
// the reward rows, in the reply's order. The point, box and ranking pages' data sources derive
// from it and read their own keys behind these.
class QOXEventRewardDataSource : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QOXEventRewardDataSource)

    QOXEventRewardDataSource() = default;
    ~QOXEventRewardDataSource() override;

    virtual bool init();
    // "back_url", "bg_path", "header_path", "term_text", "info_text", "incentive" and "reward"; a
    // missing key gives the empty default. Nothing at all for null.
    virtual void setup(KWJSON* reply);
    // Empties the featured list, dropping its contents.
    virtual void initIncentives();
    // The featured list anew from the entries of the object, in its order; non-objects are
    // skipped, entries whose contents cannot be made are kept without. Null leaves it empty.
    virtual void setupIncentives(KWJSON* incentives);
    // The reward rows anew from the entries of the object, in its order; non-objects are skipped.
    // "complete" counts as set for "true", "1" and "yes". Null leaves the list empty.
    virtual void setupRewardConfigs(KWJSON* rewards);
    virtual std::string getBackUrl() const;
    virtual std::string getBgPath() const;
    virtual std::string getHeaderPath() const;
    virtual std::string getTermText() const;
    virtual std::string getInfoText() const;
    virtual std::vector<QOXIncentiveNode::Config> getIncentives() const;
    virtual std::vector<QOXEventPointRewardNode::Config> getRewardConfigs() const;

    // A unit (type 1) or an equipment (type 2) with the master record of the id; null for another
    // type or an id the master table does not hold.
    engine::RefPtr<QOXContents> createContents(long masterId, int type) const;

    // The number a "reward" key names: its decimal value, 0 for text that is not a whole number
    // or does not fit.
    static int numberOfKey(const std::string& key);

protected:
    // Each entry of a "reward" object that is itself an object, in the object's order, with the
    // number its key names; the other entries are skipped, and null visits nothing.
    static void forEachRewardEntry(KWJSON* rewards,
                                   const std::function<void(int number, engine::Dictionary* entry)>& visit);

private:
    std::string _backUrl;
    std::string _bgPath;
    std::string _headerPath;
    std::string _termText;
    std::string _infoText;
    std::vector<QOXIncentiveNode::Config> _incentives;
    std::vector<QOXEventPointRewardNode::Config> _rewardConfigs;
};
