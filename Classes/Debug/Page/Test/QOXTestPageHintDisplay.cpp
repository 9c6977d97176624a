/*
 * Shows the bars and starts a hint strip each time the page is entered; the texts are a
 * function-local static, built on first use and returned by reference.
 */
#include "Debug/Page/Test/QOXTestPageHintDisplay.h"

#include "Debug/Page/Test/QOXTestPageTools.h"

QOXTestPageHintDisplay::~QOXTestPageHintDisplay() = default;

void QOXTestPageHintDisplay::onEnter()
{
    QOXPageLayer::onEnter();
    QOXTestPageTools::showBars(this);
    QOXTestPageTools::addHintStrip(this, sampleHints());
}

const std::vector<std::string>& QOXTestPageHintDisplay::sampleHints()
{
    static const std::vector<std::string> hints = {
        "1.ヒント", "2.ひんとひんと", "3.HINT HINT HINT", "4.hint.hint.hint.hint", "5.助言-助言-助言-助言-助言",
    };
    return hints;
}
