#pragma once

// Hears the kind of party the player asked the server to propose, or that the player declined.
class QOXDeckRecommendDialogObserver {
public:
    virtual ~QOXDeckRecommendDialogObserver() = default;
    // The attribute and type are the tags of the chosen items, the values the server knows them by.
    virtual void decisionRecommend(int attribute, int type, bool healer, bool leader) = 0;
    virtual void cancelRecommend() = 0;
};
