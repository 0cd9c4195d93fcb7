#pragma once

#include "platform/dbwidgets/DbGrid.h"

namespace vnt::teacher {

// List names stand indented under their headings: lists 15 pixels from the grid's edge,
// headings and subheadings 2.
class ListNameDelegate : public db::TagDelegate {
public:
    using db::TagDelegate::TagDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        db::TagDelegate::initStyleOption(option, index);
        const int tag = index.data(db::TableModel::TagRole).toInt();
        option->rect.adjust(tag > 0 ? 0 : 13, 0, 0, 0);
    }
};

} // namespace vnt::teacher
