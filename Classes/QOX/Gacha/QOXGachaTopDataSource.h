#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <vector>

class KWJSON;

// The gacha top page's model, read from the reply of "gachaj/index/": the header counters' texts,
// the friend and exchange buttons, the gachas with their pictures and exec buttons, and the
// confirmation dialogs with their buttons and URLs. Owned (retained) by the page.
//
// The reply's gachas, a gacha's exec buttons and a dialog's buttons are objects whose members are
// numbered 1, 2, ... in the order they stand in the document; their names mean nothing (the server
// may send "10" before "2"). A member that is not an object is skipped and takes no number.
class QOXGachaTopDataSource : public engine::Ref {
public:
    struct DialogButtonConfig {
        std::string path;
        std::string title;
        std::string url;
    };
    struct DialogConfig {
        std::string text;
        std::map<int, DialogButtonConfig> buttons;
    };
    struct ButtonConfig {
        std::string path;
        DialogConfig dialog;
    };
    struct GachaConfig {
        std::string naviText, bannerPath, bgPath, naviPath, mainPath, namePath, ratePath, detailPath, balloonPath,
            platePath, rateUrl, detailUrl;
        std::map<int, ButtonConfig> buttons;
    };

    static constexpr const char* kDefaultBackUrl = "/mypage/index";

    ENGINE_CREATE_FUNC(QOXGachaTopDataSource)

    ~QOXGachaTopDataSource() override;

    // Always succeeds: the model starts empty.
    virtual bool init();

    virtual std::string getNameText() const;
    virtual std::string getCoinNumText() const;
    virtual std::string getFriendPointNumText() const;
    virtual std::string getHeaderMedalNumText() const;
    virtual std::string getHeaderAddMedalNumText() const;
    virtual std::string getExchangeMedalNumText() const;
    virtual std::string getAddMedalNumText() const;
    virtual std::string getBackUrl() const;
    virtual std::string getFriendButtonPath() const;
    virtual std::string getFriendMateButtonPath() const;
    virtual std::string getFriendBagdeText() const;
    virtual std::string getFriendMateBagdeText() const;
    virtual std::string getExchangeUrl() const;
    // The standing picture of the reply's exchange unit, or the undefined picture when that file is
    // not there (also for a reply without a unit).
    virtual std::string getExchangeUnitPath() const;
    // The gacha shown first: always a number of getGachaConfigs(), or 1 when there are none.
    virtual int getFirstViewKey() const;
    virtual DialogConfig getFriendDialogConfig() const;
    virtual void setFriendDialogConfig(const DialogConfig& config);
    virtual DialogConfig getFriendMateDialogConfig() const;
    virtual void setFriendMateDialogConfig(const DialogConfig& config);
    // The dialog shown at present: the reply's opening dialog until the page shows another one.
    virtual DialogConfig getDispDialogConfig() const;
    virtual void setDispDialogConfig(const DialogConfig& config);

    // Fills the model from the reply; a null reply changes nothing. The gachas are read anew; a
    // reply without one of the three dialogs keeps the one read before.
    void setup(KWJSON* reply);

    const std::map<int, GachaConfig>& getGachaConfigs() const;
    // The look-ups give an empty config for a number that is not there (a reply without gachas
    // leaves the page's buttons pointing at nothing), and never add one.
    GachaConfig getGachaConfig(int gacha) const;
    ButtonConfig getButtonConfig(int gacha, int button) const;
    // The dialog of that exec button.
    DialogConfig getDialogConfig(int gacha, int button) const;
    DialogButtonConfig getDialogButtonConfig(int gacha, int button, int dialogButton) const;

    // The banner pictures of all gachas, in gacha-number order.
    std::vector<std::string> createBannerPaths() const;
    // The exec button pictures of the gacha by button number; empty for a gacha that is not there.
    std::map<int, std::string> createButtonPaths(int gacha) const;

private:
    std::map<int, GachaConfig> _gachaConfigs;
    int _firstViewKey = 1;
    std::string _nameText;
    std::string _coinNumText;
    std::string _friendPointNumText;
    std::string _headerMedalNumText;
    std::string _headerAddMedalNumText;
    std::string _exchangeMedalNumText;
    std::string _addMedalNumText;
    std::string _backUrl;
    std::string _friendButtonPath;
    std::string _friendMateButtonPath;
    std::string _friendBagdeText;
    std::string _friendMateBagdeText;
    std::string _exchangeUrl;
    std::string _exchangeUnitPath;
    DialogConfig _friendDialogConfig;
    DialogConfig _friendMateDialogConfig;
    DialogConfig _dispDialogConfig;
};
