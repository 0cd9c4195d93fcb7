#include "plugins/lists/webpage/ui/WebPageForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/PageAddress.h"
#include "plugins/lists/ui/ListStyles.h"
#include "plugins/lists/webpage/core/PageRefusedText.h"
#include "plugins/frame/TurnEndSaver.h"

#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTextDocument>
#include <dlfcn.h>

namespace vnt::lists {

namespace {
// A page or picture larger than this is not shown; a school page is far smaller.
constexpr qint64 kMaxDownload = 8 * 1024 * 1024;
constexpr int kBackground = 14548957; // the form's colour as the screen gives it ($BBGGRR)
// Qt's network library comes into the host with this plug-in and keeps threads and
// clean-up routines of its own once used; it must stay loaded when the host unloads the
// plug-in, or the host crashes when it ends.
void keepNetworkLibraryLoaded() {
    static bool kept = false;
    if (kept)
        return;
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&QNetworkAccessManager::staticMetaObject), &info) &&
        info.dli_fname)
        kept = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) != nullptr;
}
} // namespace

PageBrowser::PageBrowser(QString programDir, QWidget* parent)
    : QTextBrowser(parent), programDir_(std::move(programDir)) {
    keepNetworkLibraryLoaded();
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &PageBrowser::followLink);
}

PageBrowser::~PageBrowser() = default;

void PageBrowser::showText(const QString& text) {
    shown_ = QUrl();
    setPlainText(text);
}

void PageBrowser::showPage(const QUrl& url) {
    if (!MayOpenPage(url, programDir_)) {
        showText(PageRefusedText(url.toString()));
        return;
    }
    shown_ = url;
    if (url.isLocalFile()) {
        setSource(url);
        return;
    }
    fetchPage(url);
}

QNetworkAccessManager* PageBrowser::network() {
    // Made for the first page from the web, so a page of the program folder needs none.
    if (!network_) {
        network_ = new QNetworkAccessManager(this);
        network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    }
    return network_;
}

void PageBrowser::fetchPage(const QUrl& url) {
    setPlainText(QStringLiteral("De pagina wordt geladen..."));
    QNetworkReply* reply = network()->get(QNetworkRequest(url));
    ++pending_;
    connect(reply, &QNetworkReply::finished, this, [this, reply, url] {
        --pending_;
        reply->deleteLater();
        if (shown_ != url)
            return;
        const QByteArray body = reply->read(kMaxDownload);
        if (reply->error() != QNetworkReply::NoError || body.isEmpty()) {
            showText(PageRefusedText(url.toString()));
            return;
        }
        document()->setBaseUrl(reply->url());
        setHtml(QString::fromUtf8(body));
    });
}

QVariant PageBrowser::loadResource(int type, const QUrl& name) {
    const QUrl url = document()->baseUrl().resolved(name);
    if (url.isLocalFile() || url.scheme().isEmpty()) {
        // Pictures and style sheets of a local page come only from the program folder.
        if (!MayOpenPage(url, programDir_))
            return {};
        return QTextBrowser::loadResource(type, url);
    }
    if (!MayOpenPage(url, programDir_))
        return {};
    if (fetched_.contains(url))
        return fetched_.value(url);
    // Fetched once in the background; the page is laid out again when it is there.
    fetched_.insert(url, QByteArray());
    QNetworkReply* reply = network()->get(QNetworkRequest(url));
    ++pending_;
    connect(reply, &QNetworkReply::finished, this, [this, reply, url, type] {
        --pending_;
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            return;
        const QByteArray data = reply->read(kMaxDownload);
        fetched_.insert(url, data);
        QVariant resource = data;
        if (type == QTextDocument::ImageResource) {
            QImage image;
            image.loadFromData(data);
            resource = image;
        }
        document()->addResource(type, url, resource);
        document()->markContentsDirty(0, document()->characterCount());
    });
    return {};
}

void PageBrowser::followLink(const QUrl& link) {
    const QUrl url = (shown_.isValid() ? shown_ : document()->baseUrl()).resolved(link);
    if (!link.fragment().isEmpty() &&
        url.adjusted(QUrl::RemoveFragment) == shown_.adjusted(QUrl::RemoveFragment)) {
        scrollToAnchor(link.fragment());
        return;
    }
    // A link that leads outside what the exercise may show stays where it is.
    if (MayOpenPage(url, programDir_))
        showPage(url);
}

// --- the window ---------------------------------------------------------------------------

TExercise33Form::TExercise33Form(QString programDir, std::function<QString()> writeVisit,
                                 QWidget* parent)
    : QDialog(parent), writeVisit_(std::move(writeVisit)) {
    setObjectName(QStringLiteral("TExercise_33Form"));
    setWindowTitle(QStringLiteral("Vennolt Nieuw"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFixedSize(800, 600);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kBackground));
    setPalette(palette);

    browser_ = new PageBrowser(std::move(programDir), this);
    browser_->setObjectName(QStringLiteral("WebBrowser"));
    browser_->setGeometry(6, 6, 788, 528);

    const CellSpec stop[] = {{"WordBankCell2", {9, 544, 100, 49}, &liststyle::Button, 0, "Stop"}};
    const CellSheet cells(this, stop);
    stopCell_ = cells["WordBankCell2"];
    cells.wire({{"WordBankCell2", CellEvent::Click, [this](TWordBankCell*) { stopClicked(); }}});

    lbPageNum_ = new QLabel(this);
    lbPageNum_->setObjectName(QStringLiteral("lbPageNum"));
    lbPageNum_->setGeometry(740, 540, 50, 20);
    lbPageNum_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbPageNum_->setFont(FormFont(14, true));
    statusLabel_ = new QLabel(QStringLiteral("Oefenen"), this);
    statusLabel_->setObjectName(QStringLiteral("StatusLabel"));
    statusLabel_->setGeometry(690, 564, 100, 22);
    statusLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusLabel_->setFont(FormFont(14, true));
}

TExercise33Form::~TExercise33Form() = default;

void TExercise33Form::bind(const QUrl& page, const QString& address, const QString& missing,
                           int level) {
    lbPageNum_->setText(missing.isEmpty() ? QString::number(level) : QString());
    if (!missing.isEmpty()) {
        nothingToKeep_ = true;
        browser_->showText(CellDisplayText(missing));
        return;
    }
    if (page.isValid())
        browser_->showPage(page);
    else if (!address.trimmed().isEmpty())
        browser_->showText(PageRefusedText(address));
    // An empty list has no address: the window stays empty, Stop still keeps the visit.
}

void TExercise33Form::stopClicked() {
    if (!done_ && !nothingToKeep_) {
        done_ = true;
        const QString failure = writeVisit_ ? writeVisit_() : QString();
        if (!failure.isEmpty()) {
            // The pupil reads why first; the next Stop closes.
            browser_->showText(CellDisplayText(plugin::ResultsNotWrittenText));
            return;
        }
    }
    done_ = true;
    accept();
}

void TExercise33Form::closeEvent(QCloseEvent* event) {
    if (done_)
        event->accept();
    else
        event->ignore();
}

void TExercise33Form::reject() {
    if (done_)
        QDialog::reject();
}

} // namespace vnt::lists
