#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

namespace vnt {

// Cuts a text into words: maximal runs of characters from LetterSymbols. Plug-ins widen
// the letter set with digits, operators, brackets and the blank so that a whole sum line
// with its answer slot is one word. The scanner works on characters, not on bytes, so a
// euro sign in the letter set or in the text is one character.
//
// Positions count characters from the start of the bound text. The character that ends a
// word is consumed and never starts the next one.
class TStreamParser : public QObject {
    Q_OBJECT
public:
    // LetterSymbols starts as the foundation's Letters.
    explicit TStreamParser(QObject* aOwner = nullptr);

    // Appends characters to the letter set (for example "%()f,><+-x =:*?[]").
    void AddLetterSymbols(const QString& aSymbolSet);

    // Binds the text, starts from its beginning and finds the first word.
    void FindFirst(const QString& aStream, QString& Word);
    // The next word in Word and LastFound; Found tells whether there was one.
    void FindWord(QString& Word);
    void FindNext(QString& Word) { FindWord(Word); }

    // The text being scanned.
    QString Stream() const;

    // Position just after the first character of the last word found.
    qint64 StartOfWord = 0;
    // Position where the next search starts.
    qint64 EndOfWord = 0;
    // The characters words are made of; may be set directly. Membership is exact and
    // case-sensitive.
    QString LetterSymbols;
    QString LastFound;
    bool Found = false;
    // False after creation; nothing sets it.
    bool Error = false;

private:
    bool isLetter(char32_t c);

    QList<char32_t> text_;
    QString symbolsSeen_;
    QSet<char32_t> symbolSet_;
};

// Shuffles the list in place; every order is equally likely. Draws from randomSource().
void RandomizeList(QStringList& List);

} // namespace vnt
