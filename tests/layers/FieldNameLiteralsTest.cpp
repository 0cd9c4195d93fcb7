// The logic folders name fields through the constants of foundation/db/FieldNames.h, so a
// misspelt field fails to compile. This test reads every presentation/ and plug-in core/
// folder and reports a quoted field name where a field is reached: as the argument of a
// field read, write, search, order or link, or as a subscript of a table. A quoted text
// elsewhere (a heading, a message) may equal a field name.
#include "foundation/db/VntSchema.h"
#include "platform/db/Schema.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The folders whose files are read, relative to the root: the programs' and the plug-ins'
// logic (tests build their data as they like).
const QRegularExpression
    kScanned(QStringLiteral("^(?!tests/)([^/]+/)*presentation/|^plugins/.+/core/"));

// The calls whose quoted argument is a field name (or a "Field1;Field2" list).
const QSet<QString> kFieldCalls = {
    QStringLiteral("fieldByName"),
    QStringLiteral("field"),
    QStringLiteral("findField"),
    QStringLiteral("value"),
    QStringLiteral("setValue"),
    QStringLiteral("valueAt"),
    QStringLiteral("locate"),
    QStringLiteral("lookup"),
    QStringLiteral("byFields"),
    QStringLiteral("setIndexFieldNames"),
    QStringLiteral("setMasterSource"),
    QStringLiteral("setTagField"),
    QStringLiteral("bind"),
    QStringLiteral("index"),
};

// Calls that only wrap a text; the call that matters is the one around them.
const QSet<QString> kTextWrappers = {
    QStringLiteral("QStringLiteral"),    QStringLiteral("QLatin1String"),
    QStringLiteral("QLatin1StringView"), QStringLiteral("QString"),
    QStringLiteral("QStringView"),
};

QSet<QString> schemaFieldNames() {
    QSet<QString> names;
    for (const vnt::db::TableDef& table : vnt::ProductTables() + vnt::CentralTables())
        for (const vnt::db::FieldDef& field : table.fields)
            names.insert(field.name.toLower());
    return names;
}

// The text with comments blanked (string literals kept, line breaks kept).
QString withoutComments(const QString& text) {
    QString out = text;
    enum { Code, Line, Block, String, Char } state = Code;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        const QChar next = i + 1 < out.size() ? out.at(i + 1) : QChar();
        switch (state) {
        case Code:
            if (c == u'/' && next == u'/')
                state = Line;
            else if (c == u'/' && next == u'*')
                state = Block;
            else if (c == u'"')
                state = String;
            else if (c == u'\'')
                state = Char;
            break;
        case String:
        case Char:
            if (c == u'\\')
                ++i;
            else if (c == (state == String ? u'"' : u'\''))
                state = Code;
            continue;
        case Line:
            if (c == u'\n')
                state = Code;
            break;
        case Block:
            if (c == u'*' && next == u'/') {
                out[i] = out[i + 1] = u' ';
                ++i;
                state = Code;
                continue;
            }
            break;
        }
        if ((state == Line || state == Block) && c != u'\n')
            out[i] = u' ';
    }
    return out;
}

// The call or subscript a literal starting at `at` stands in, skipping text wrappers and
// brace lists: "fieldByName", "[" for a subscript, empty for neither.
QString enclosingUse(const QString& code, qsizetype at) {
    static const QRegularExpression identifierBefore(QStringLiteral("([A-Za-z_]\\w*)\\s*$"));
    int depth = 0;
    for (qsizetype i = at - 1; i >= 0; --i) {
        const QChar c = code.at(i);
        if (c == u')' || c == u']' || c == u'}') {
            ++depth;
        } else if (c == u'(' || c == u'[' || c == u'{') {
            if (depth > 0) {
                --depth;
                continue;
            }
            if (c == u'[')
                return QStringLiteral("[");
            if (c == u'{') {
                const QString before = code.left(i).trimmed();
                if (before.endsWith(u'(') || before.endsWith(u','))
                    continue; // a brace list passed to a call
                return {};
            }
            const QRegularExpressionMatch m = identifierBefore.match(code.left(i));
            const QString name = m.hasMatch() ? m.captured(1) : QString();
            if (kTextWrappers.contains(name))
                continue;
            return name;
        } else if (depth == 0 && c == u';') {
            return {};
        }
    }
    return {};
}

// Each quoted field name used as a field in one file, as "file:line "text"".
QStringList literalFieldNames(const QString& relative, const QString& text,
                              const QSet<QString>& fieldNames) {
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z_][\\w;]*)\""));
    QStringList found;
    const QString code = withoutComments(text);
    for (const QRegularExpressionMatch& m : literal.globalMatch(code)) {
        const QStringList parts = m.captured(1).split(u';');
        const bool allFields = std::all_of(parts.cbegin(), parts.cend(), [&](const QString& p) {
            return fieldNames.contains(p.toLower());
        });
        if (!allFields)
            continue;
        const QString use = enclosingUse(code, m.capturedStart());
        if (use == QLatin1String("[") || kFieldCalls.contains(use))
            found << QStringLiteral("%1:%2 %3")
                         .arg(relative)
                         .arg(code.left(m.capturedStart()).count(u'\n') + 1)
                         .arg(m.captured(0));
    }
    return found;
}

QStringList literalFieldNamesUnder(const QString& root) {
    const QSet<QString> fieldNames = schemaFieldNames();
    QStringList found;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(root).relativeFilePath(file);
        if (relative.startsWith(QLatin1String("build")) || !kScanned.match(relative).hasMatch())
            continue;
        QFile source(file);
        if (source.open(QIODevice::ReadOnly))
            found << literalFieldNames(relative, QString::fromUtf8(source.readAll()), fieldNames);
    }
    found.sort();
    return found;
}

TEST(FieldNameLiterals, NoLogicFolderQuotesAFieldName) {
    const QStringList found = literalFieldNamesUnder(QStringLiteral(VNT_SOURCE_DIR));
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

void plant(const QTemporaryDir& tree, const QString& path, const QByteArray& text) {
    const QString file = tree.filePath(path);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QFile source(file);
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.write(text);
}

TEST(FieldNameLiterals, APlantedFieldNameIsFoundAndTextsAreNot) {
    QTemporaryDir tree;
    plant(tree, QStringLiteral("teacher/presentation/Planted.cpp"),
          "int a = t.fieldByName(QStringLiteral(\"PupilNo\")).asInteger();\n" // 1
          "t[\"exercisemapno\"].setInteger(1);\n"                             // 2
          "open(db::OpenOptions().byFields(\"ExerciseMapNo;OrderNo\"));\n"    // 3
          "t.locate(QStringLiteral(\"Name\"), {name});\n"                     // 4
          "const QStringList headings = {QStringLiteral(\"Status\"), \"Datum\"};\n"
          "box->setText(tr(\"Name\"));\n"
          "// t.fieldByName(\"PupilNo\") in a comment\n"
          "t.fieldByName(fields::pupils::PupilNo);\n"
          "t.setIndexFieldNames(\"Naam;Klas\");\n");
    plant(tree, QStringLiteral("plugins/family/core/Game.cpp"),
          "/* a \"PupilNo\" */ int n = (*t)[QLatin1String(\"Tag\")].asInteger();\n");
    plant(tree, QStringLiteral("teacher/forms/Form.cpp"), "t.fieldByName(\"PupilNo\");\n");
    EXPECT_EQ(literalFieldNamesUnder(tree.path()),
              QStringList({"plugins/family/core/Game.cpp:1 \"Tag\"",
                           "teacher/presentation/Planted.cpp:1 \"PupilNo\"",
                           "teacher/presentation/Planted.cpp:2 \"exercisemapno\"",
                           "teacher/presentation/Planted.cpp:3 \"ExerciseMapNo;OrderNo\"",
                           "teacher/presentation/Planted.cpp:4 \"Name\""}));
}

} // namespace
