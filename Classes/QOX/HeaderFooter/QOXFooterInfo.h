#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

// What the footer bar shows: the configuration of each navigation button (its id, the server
// page it opens and its picture), the ids of the buttons in use in display order, the number for
// the gacha button's badge and the per-menu data, as a page reply's "FOOTER" object sets them.
class QOXFooterInfo : public engine::Ref {
public:
    struct ButtonConf {
        int id = 0;
        std::string path;
        std::string picture;
    };

    static constexpr int kMenuButtonId = 6;
    static constexpr int kGachaButtonId = 5;

    ENGINE_CREATE_FUNC(QOXFooterInfo)

    QOXFooterInfo() = default;
    ~QOXFooterInfo() override;

    // The seven built-in configurations and the default ids in use (1 to 6); always succeeds.
    virtual bool init();
    // Reads "gacha_num", the pictures of "buttons" by button id and the "menu" dictionary;
    // nothing for null.
    virtual void setParameter(engine::Dictionary* footer);

    // Copies the configuration of the id into `out`; `out` unchanged when there is none.
    void setButtonConfById(int id, ButtonConf& out) const;
    // The menu data of the party (2), equipment (3) or shop (4) button; null for other ids, without
    // menu data or when the entry is no dictionary.
    engine::Dictionary* getMenuDataById(int id) const;
    void setUseButtonIds(const std::vector<int>& ids) { _useButtonIds = ids; }

    int getGachaCount() const { return _gachaCount; }
    engine::Dictionary* getMenuData() const { return _menuData.get(); }
    const std::vector<ButtonConf>& getButtonConfs() const { return _buttonConfs; }
    const std::vector<int>& getUseButtonIds() const { return _useButtonIds; }

#if DH_DEBUG_TOOLS
    // A sample "FOOTER" dictionary (a random gacha count 0 to 50) for the test screens.
    static engine::Dictionary* getDummySource();
#endif

private:
    std::vector<ButtonConf> _buttonConfs;
    std::vector<int> _useButtonIds;
    int _gachaCount = 0;
    engine::RefPtr<engine::Dictionary> _menuData;
};
