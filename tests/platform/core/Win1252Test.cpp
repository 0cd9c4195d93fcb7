/*
 * Checks the Windows-1252 helpers in memory and through files in a temporary directory, comparing
 * raw bytes for what is written and decoded lines for what is read.
 */
#include "platform/text/Win1252.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

TEST(Win1252, RoundTripsEuroAccentsAndReplacesWhatItCannotHold) {
    const QString text = QString::fromUtf8("€ 5,- café Ÿ naïef");
    const QByteArray bytes = encodeWin1252(text);
    EXPECT_EQ(bytes.at(0), char(0x80));
    EXPECT_EQ(decodeWin1252(bytes), text);
    // The emoji is two UTF-16 units in the QString yet gives one question mark: five characters
    // in, five bytes out.
    EXPECT_EQ(encodeWin1252(QString::fromUtf8("a\u4e2db😀c")), QByteArray("a?b?c"));
}

TEST(Win1252, LinesEndInCrlfAndAnyLineEndReadsBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    ASSERT_TRUE(writeWin1252Lines(path, {"één", "twee"}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xe9\xe9n\r\ntwee\r\n"));
    f.close();

    QFile raw(dir.filePath("mixed.txt"));
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write("a\nb\r\nc\rd");
    raw.close();
    bool ok = false;
    EXPECT_EQ(readWin1252Lines(raw.fileName(), &ok), QStringList({"a", "b", "c", "d"}));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(readWin1252Lines(dir.filePath("missing.txt"), &ok).isEmpty());
    // The read before left ok true, so false here shows that a failed read sets it.
    EXPECT_FALSE(ok);
}
