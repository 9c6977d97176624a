#pragma once

class QOXProfileCommentNode;

// Hears the fold and unfold buttons of a profile's comment balloon.
class QOXProfileCommentNodeObserver {
public:
    virtual ~QOXProfileCommentNodeObserver() = default;

    virtual void selectedHide(QOXProfileCommentNode* /*node*/) {}
    virtual void selectedAppear(QOXProfileCommentNode* /*node*/) {}
};
