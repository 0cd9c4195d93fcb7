/*
 * Keeps one table cursor on the figures open for the life of the model and lets a form add, delete
 * and show them. The methods work on that cursor's current record, so the row the form stands on
 * decides what is deleted, filled or shown. An edit still open is posted before a figure is
 * appended or a picture is imported.
 */
#include "teacher/presentation/BrImagesModel.h"

#include "platform/core/Folders.h"

#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace vnt::teacher {

const QString BrImagesModel::kDeleteQuestion = QStringLiteral("Dit figuur verwijderen?");

QString BrImagesModel::NotAPictureText(const QString& fileName) {
    return QStringLiteral("Het bestand %1 is geen afbeelding die ik kan lezen.")
        .arg(QFileInfo(fileName).fileName());
}

BrImagesModel::BrImagesModel(db::Session& session) {
    // The number is the second sort field, so figures with the same name keep a fixed order.
    images_ = db::openTable(
        session, kProductAlias, tables::images,
        db::OpenOptions().byFields(FieldOrder({fields::images::Name, fields::images::No})));
}

BrImagesModel::~BrImagesModel() = default;

void BrImagesModel::postPending() {
    if (images_->isEditing())
        images_->post();
}

void BrImagesModel::newFigure() {
    postPending();
    images_->append();
}

bool BrImagesModel::deleteFigure() {
    // A figure still being added has no stored record to delete, so cancelling is enough and no
    // question is asked.
    if (images_->state() == db::Table::State::Insert) {
        images_->cancel();
        return false;
    }
    if (images_->isEmpty())
        return false;
    if (!askYesNo(kDeleteQuestion))
        return false;
    images_->deleteRecord();
    return true;
}

bool BrImagesModel::importPicture() {
    postPending();
    FileRequest request;
    request.mode = FileRequest::Open;
    request.directory =
        IsDir(CFG.ImportBitMapsLastDir) ? CFG.ImportBitMapsLastDir : DocumentsFolder();
    request.filter = QStringLiteral("Bitmaps (*.bmp)");
    const QString fileName = prompter().chooseFile(request);
    if (fileName.isEmpty())
        return false;
    // Stored before the file is read, so the folder is remembered even when the file turns out to
    // be no picture. At most 80 characters of the path are kept.
    CFG.ImportBitMapsLastDir = QFileInfo(fileName).absolutePath().left(80);

    QImageReader reader(fileName);
    const QImage image = reader.read();
    if (image.isNull()) {
        messageDlg(NotAPictureText(fileName), MessageKind::Warning, Button::Ok);
        return false;
    }
    // The decoded image is written again as PNG in memory, so the blob does not hold the bytes of
    // the chosen file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Without a figure to fill, a nameless one is appended to hold the picture.
    if (images_->isEmpty())
        images_->append();
    else
        images_->edit();
    images_->fieldByName(fields::images::Figuur).setBlob(bytes);
    images_->post();
    return true;
}

QImage BrImagesModel::picture() {
    // In an empty table a first figure being added can still be read, hence the second test.
    if (images_->isEmpty() && !images_->isEditing())
        return {};
    return QImage::fromData(images_->fieldByName(fields::images::Figuur).asBlob());
}

} // namespace vnt::teacher
