#pragma once

#include "QOX/Common/QOXIncentiveNode.h"
#include "QOX/Common/QOXScrollPageParts.h"

#include "engine/base/Ref.h"

#include <string>
#include <utility>
#include <vector>

class KWJSON;

// What the gacha detail page shows, read from its reply: where the back button leads, the header
// picture, the framed description, the featured units and equipment (each with its master record
// already looked up) and the units newly added to the gacha, grouped by rarity in the reply's order.
class QOXGachaDetailDataSource : public engine::Ref {
public:
    // A rarity and the master ids of the units added at it.
    using AddUnitList = std::pair<int, std::vector<int>>;

    static constexpr const char* kDefaultBackUrl = "/gacha/index";
    // The featured entry's kinds of contents.
    static constexpr int kIncentiveTypeUnit = QOXScrollPageParts::kIncentiveTypeUnit;
    static constexpr int kIncentiveTypeEquipment = QOXScrollPageParts::kIncentiveTypeEquipment;

    ENGINE_CREATE_FUNC(QOXGachaDetailDataSource)

    QOXGachaDetailDataSource() = default;
    ~QOXGachaDetailDataSource() override;

    virtual bool init();
    // "back_url", "header_path", "text", "incentive" and "add_list"; a missing key gives its
    // default. Nothing at all for null.
    virtual void setup(KWJSON* reply);
    virtual std::string getBackUrl() const;
    virtual std::string getHeaderPath() const;
    virtual std::vector<QOXIncentiveNode::Config> getIncentives() const;
    virtual std::string getInfoText() const;

    // Empties the featured list, dropping its contents.
    void initIncentives();
    // The featured list anew from the entries of the object, in its order: non-objects, entries of
    // another type than unit or equipment and ids without a master record are left out. Null
    // leaves the list empty.
    void setupIncentives(KWJSON* incentives);
    // The added-unit lists anew from the object's members in its order: the member's key is the
    // rarity (0 when it is not a number), the values of its object the unit ids. Members that are
    // no object, or an empty one, are left out. Null leaves the lists empty.
    void setupAddUnitList(KWJSON* addList);
    const std::vector<AddUnitList>& getAddUnitLists() const { return _addUnitLists; }

private:
    std::string _backUrl = kDefaultBackUrl;
    std::string _headerPath;
    std::string _infoText;
    std::vector<QOXIncentiveNode::Config> _incentives;
    std::vector<AddUnitList> _addUnitLists;
};
