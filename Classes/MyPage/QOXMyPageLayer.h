#pragma once

#include "MyPage/QOXMyPageDataSource.h"
#include "QOX/PageMenu/QOXPageLayer.h"

#include "engine/base/Ref.h"

#include <string>

// The home page (menu page 1, "mypage"). What it shows (its garden, party and banners) comes with
// the page itself; for now the page is empty and shows the frame alone.
class QOXMyPageLayer : public QOXPageLayer {
public:
    static constexpr int kPageId = 1;
    static constexpr const char* kTagGardenEdit = "garden-edit";
    static constexpr const char* kPathGardenEdit = "gardeneditj/getData";

    ENGINE_CREATE_FUNC(QOXMyPageLayer)

    ~QOXMyPageLayer() override;

    // The model of the page's last reply; null before one.
    virtual QOXMyPageDataSource* getDataSource() const { return _dataSource.get(); }
    void setDataSource(QOXMyPageDataSource* dataSource);

    // Asks the server for the garden editor's data; its reply opens the editor.
    void startEditing();

    std::string getDumpClassName() const override { return "QOXMyPageLayer"; }

private:
    engine::RefPtr<QOXMyPageDataSource> _dataSource;
};
