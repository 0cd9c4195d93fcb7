#pragma once

#include <QImage>
#include <QString>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The figures table "images" ordered by name: a name and a picture per figure.
class BrImagesModel {
public:
    explicit BrImagesModel(db::Session& session);
    ~BrImagesModel();

    db::Table& tbImages() { return *images_; }

    // "&Nieuw": posts a pending edit and appends a figure.
    void newFigure();
    // "&Verwijder": a figure being added is dropped; else the current one is deleted
    // after the question. False when nothing was deleted.
    bool deleteFigure();
    // "&Afsluiten": posts a pending edit.
    void postPending();

    // The load button: asks for a bitmap (starting in the folder last used when it still
    // exists), remembers its folder and stores the picture in the current figure. A file
    // that is no readable picture is said and leaves the figure as it was. False when
    // nothing was stored.
    bool importPicture();

    // The current figure's picture; null when it has none.
    QImage picture();

    static const QString kDeleteQuestion;
    static QString NotAPictureText(const QString& fileName);

private:
    std::unique_ptr<db::Table> images_;
};

} // namespace vnt::teacher
