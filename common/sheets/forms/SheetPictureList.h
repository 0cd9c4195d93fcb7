#pragma once

#include <QListWidget>

namespace vnt::sheets {

// The pictures the teacher drags onto a sheet of "Oefenbladen", each drawn into an item
// 70 pixels high; an item's Qt::UserRole holds its file.
class SheetPictureList final : public QListWidget {
public:
    explicit SheetPictureList(QWidget* parent);

    // The pictures of the folder; a folder without pictures leaves the list as it is.
    void fill(const QString& folder);
};

} // namespace vnt::sheets
