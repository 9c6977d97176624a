#pragma once

#include "Connection/QOXHttpConnection.h"

class QOXProfileCommentNode;
class QOXUnit;

// What the profile card hands to its page: requests to send (one whose reply replaces the profile,
// one whose reply nobody reads), the back button, the unit's taps and the comment balloon's
// buttons.
class QOXProfileUILayerObserver {
public:
    virtual ~QOXProfileUILayerObserver() = default;

    virtual void bothRequest(const QOXHttpConnection::RequestParam& /*param*/) {}
    virtual void unidirectionalRequest(const QOXHttpConnection::RequestParam& /*param*/) {}
    virtual void back() {}
    virtual void selectedUnit(QOXUnit* /*unit*/) {}
    virtual void selectedUnitWithLongTouch(QOXUnit* /*unit*/) {}
    virtual void selectedHide(QOXProfileCommentNode* /*node*/) {}
    virtual void selectedAppear(QOXProfileCommentNode* /*node*/) {}
};
