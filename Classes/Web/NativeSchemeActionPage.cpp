/*
 * Changes the menu page from the link's parser, which the action still owns.
 */
#include "Web/NativeSchemeActionPage.h"

#include "QOX/PageMenu/QOXScene.h"

void NativeSchemeActionPage::execute()
{
    QOXScene::changePageWithUriParser(getUriParser());
}
