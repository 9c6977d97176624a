/*
 * Sets a stored flag at the end of the tutorial, writing only when it is not yet true, and leaves
 * request parameters untouched.
 */
#include "Title/ExternalCooperation.h"

#include "engine/platform/UserDefault.h"

void ExternalCooperation::TutorialCompleted()
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (!store->getBoolForKey("tutoClearFlg", false)) {
        store->setBoolForKey("tutoClearFlg", true);
    }
}

void ExternalCooperation::addStatusInfoToRequestParam(QOXHttpConnection::RequestParam& /*param*/) {}
