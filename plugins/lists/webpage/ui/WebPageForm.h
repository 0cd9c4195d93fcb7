#pragma once

#include <QDialog>
#include <QHash>
#include <QTextBrowser>
#include <QUrl>
#include <functional>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;

namespace vnt {
class TWordBankCell;
}

namespace vnt::lists {

// Shows a page inside the exercise window. Pages from the program folder are read from
// disk; http and https pages are fetched, and so are their pictures. Scripts are not run.
// A link is followed only when it passes the same address rule as the page itself.
class PageBrowser final : public QTextBrowser {
    Q_OBJECT
public:
    PageBrowser(QString programDir, QWidget* parent = nullptr);
    ~PageBrowser() override;

    // Shows the page; false (and a text saying so) when the address may not be shown.
    void showPage(const QUrl& url);
    // A text in place of a page.
    void showText(const QString& text);
    QUrl shownUrl() const { return shown_; }
    // True once a fetched page arrived or failed (tests wait for it).
    bool pending() const { return pending_ > 0; }

    QVariant loadResource(int type, const QUrl& name) override;

private:
    void followLink(const QUrl& link);
    void fetchPage(const QUrl& url);
    QNetworkAccessManager* network();

    QString programDir_;
    QNetworkAccessManager* network_ = nullptr;
    QUrl shown_;
    QHash<QUrl, QByteArray> fetched_;
    int pending_ = 0;
};

// The web page screen (TExercise_33Form): the page, the Stop cell, the page number and
// the mode label. Stop writes the row of the visit and closes.
class TExercise33Form final : public QDialog {
    Q_OBJECT
public:
    // writeVisit keeps the row and returns an empty text, or what failed.
    TExercise33Form(QString programDir, std::function<QString()> writeVisit,
                    QWidget* parent = nullptr);
    ~TExercise33Form() override;

    // The run: the page to show, or why there is nothing (then Stop closes without a row).
    void bind(const QUrl& page, const QString& address, const QString& missing, int level);

    void stopClicked();
    bool canClose() const { return done_; }

    PageBrowser* browser() const { return browser_; }
    TWordBankCell* stopCell() const { return stopCell_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    std::function<QString()> writeVisit_;
    PageBrowser* browser_ = nullptr;
    TWordBankCell* stopCell_ = nullptr;
    QLabel* lbPageNum_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    bool nothingToKeep_ = false;
    bool done_ = false;
};

} // namespace vnt::lists
