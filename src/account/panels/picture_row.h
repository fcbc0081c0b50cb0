#pragma once

#include <QImage>

#include "engine/row_model.h"

struct PictureRow {
    QImage picture;
};
BOOST_DESCRIBE_STRUCT(PictureRow, (), (picture))

inline std::vector<PictureRow> PictureRows(const std::vector<QImage>& pictures) {
    std::vector<PictureRow> rows;
    rows.reserve(pictures.size());
    for (const QImage& picture : pictures) rows.push_back({picture});
    return rows;
}
