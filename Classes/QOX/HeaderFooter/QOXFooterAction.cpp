#include "QOX/HeaderFooter/QOXFooterAction.h"

#include "QOX/Common/QOXPageMenu.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/PageMenu/QOXBaseScene.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/director/Director.h"

QOXFooterAction::~QOXFooterAction() = default;

void QOXFooterAction::actionOfButton(QOXFooter* footer, QOXFooterInfo::ButtonConf conf)
{
    if (conf.id == QOXFooterInfo::kMenuButtonId) {
        QOXPageLayer::playSEClick();
        if (footer) {
            footer->showPageMenu();
        }
        return;
    }
    // On the home page the home button only takes away the menu top shown over it: the page below
    // is already the one the button would open.
    auto* scene = dynamic_cast<QOXBaseScene*>(engine::Director::getInstance()->getRunningScene());
    if (scene != nullptr && scene->getMenuTop() != nullptr && conf.id == kHomeButtonId &&
        scene->getPageId() == kHomePageId) {
        QOXPageLayer::playSEClick();
        scene->dismissMenuTop();
        return;
    }
    if (!conf.path.empty()) {
        QOXPageMenu::changePageWithURL(conf.path);
    }
}
