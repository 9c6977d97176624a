#include "QOX/HeaderFooter/QOXFooterAction.h"

#include "QOX/Common/QOXPageMenu.h"
#include "QOX/HeaderFooter/QOXFooter.h"
#include "QOX/PageMenu/QOXPageLayer.h"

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
    if (!conf.path.empty()) {
        QOXPageMenu::changePageWithURL(conf.path);
    }
}
