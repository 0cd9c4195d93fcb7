/*
 * Shows a folder's pictures in a list that can be dragged from but not dropped on. `fill` stores
 * two things in each item: the file path and the loaded image, the latter under a role of its own.
 * The delegate reads that image back when it paints, so the files are read once and not at every
 * repaint.
 */
#include "common/sheets/forms/SheetPictureList.h"

#include "common/sheets/presentation/SheetRules.h"

#include <QFileInfo>
#include <QPainter>
#include <QStyledItemDelegate>

namespace vnt::sheets {

namespace {

// One past Qt::UserRole, because that role already holds the file path.
constexpr int kPictureRole = Qt::UserRole + 1;

// Draws each picture of the list scaled into its 70-pixel item, centred.
class PictureListDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter->save();
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, option.palette.highlight());
        else
            painter->fillRect(option.rect, Qt::white);
        const QImage picture = index.data(kPictureRole).value<QImage>();
        // A file QImage cannot load gives a null image: its row stays blank but still holds the
        // path.
        if (!picture.isNull())
            painter->drawImage(ListItemPictureRect(option.rect, picture.size()), picture);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        return {option.rect.width(), 70};
    }
};

} // namespace

SheetPictureList::SheetPictureList(QWidget* parent) : QListWidget(parent) {
    setObjectName(QStringLiteral("lbPlaatjes"));
    setItemDelegate(new PictureListDelegate(this));
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    // The view may measure one item and use that size for the rest, which holds only while every
    // row has the same height.
    setUniformItemSizes(true);
}

void SheetPictureList::fill(const QString& folder) {
    const QStringList files = SheetPictureFiles(folder);
    if (files.isEmpty())
        return;
    clear();
    for (const QString& file : files) {
        // Giving the list as parent appends the item and hands it over, so a later clear() deletes
        // it with its image.
        auto* item = new QListWidgetItem(this);
        item->setData(Qt::UserRole, file);
        item->setData(kPictureRole, QImage(file));
        item->setToolTip(QFileInfo(file).fileName());
        item->setSizeHint({viewport()->width(), 70});
    }
}

} // namespace vnt::sheets
