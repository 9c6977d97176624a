#pragma once

#include "QOX/PageMenu/QOXBaseScene.h"

// The master-data import on its own (scene 43): the import page over the whole screen, without
// header, footer or background. Contents state 1 builds the page; state 2 makes the page shown
// running again.
class TestDataImportScene : public QOXBaseScene {
public:
    ~TestDataImportScene() override;

    // The scene's init, at contents state 0.
    bool init() override;
    // The menu scene's entering, then contents state 1.
    void onEnter() override;
    // The scene shows no menu page: entering keeps the contents state asked for in onEnter.
    void changePage() override;
    KWLayer* changeToContentsLayer() override;
    // The base frame, then header and footer hidden.
    void initFrameLayers() override;
    // No background.
    void initFrameBG() override;

    std::string getDumpClassName() const override { return "TestDataImportScene"; }
};
