// The logic folders name fields and indexes through the constants of
// foundation/db/FieldNames.h, so a misspelt name fails to compile. This test reads every
// logic folder and reports a quoted field name where a field is reached: as the argument of
// a field read, write, search, order or link, or as a subscript of a table; and a quoted
// index name where an index is chosen. A quoted text elsewhere (a heading, a message) may
// equal a field name. The schema, which defines the names, spells each of them once.
#include "foundation/db/FieldNames.h"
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

// The folders whose files are read, relative to the root: every logic folder (the dataset
// layer, the shared routines, the script engine, the plug-in frame, the plug-ins' and the
// programs' logic); tests build their data as they like.
const QRegularExpression
    kScanned(QStringLiteral("^(?!tests/)([^/]+/)*presentation/|^plugins/.+/core/|^platform/db/|"
                            "^foundation/|^engine/core/|^plugins/frame/"));

// The one file that spells the names: the schema.
const QString kSchemaFile = QStringLiteral("foundation/db/VntSchema.cpp");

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

// The calls whose quoted argument is an index name.
const QSet<QString> kIndexCalls = {
    QStringLiteral("byIndex"),
    QStringLiteral("setIndexName"),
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
    names.insert(QString(vnt::fields::pupils::FullName).toLower()); // calculated, not stored
    return names;
}

QSet<QString> schemaIndexNames() {
    QSet<QString> names;
    for (const vnt::db::TableDef& table : vnt::ProductTables() + vnt::CentralTables())
        for (const vnt::db::IndexDef& index : table.indexes)
            names.insert(index.name.toLower());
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

// Each quoted field name used as a field and each quoted index name used as an index in
// one file, as "file:line "text"".
QStringList literalFieldNames(const QString& relative, const QString& text,
                              const QSet<QString>& fieldNames, const QSet<QString>& indexNames) {
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z_][\\w;&]*)\""));
    QStringList found;
    const QString code = withoutComments(text);
    const auto report = [&](const QRegularExpressionMatch& m) {
        found << QStringLiteral("%1:%2 %3")
                     .arg(relative)
                     .arg(code.left(m.capturedStart()).count(u'\n') + 1)
                     .arg(m.captured(0));
    };
    for (const QRegularExpressionMatch& m : literal.globalMatch(code)) {
        if (indexNames.contains(m.captured(1).toLower()) &&
            kIndexCalls.contains(enclosingUse(code, m.capturedStart()))) {
            report(m);
            continue;
        }
        const QStringList parts = m.captured(1).split(u';');
        const bool allFields = std::all_of(parts.cbegin(), parts.cend(), [&](const QString& p) {
            return fieldNames.contains(p.toLower());
        });
        if (!allFields)
            continue;
        const QString use = enclosingUse(code, m.capturedStart());
        if (use == QLatin1String("[") || kFieldCalls.contains(use))
            report(m);
    }
    return found;
}

QStringList literalFieldNamesUnder(const QString& root) {
    const QSet<QString> fieldNames = schemaFieldNames();
    const QSet<QString> indexNames = schemaIndexNames();
    QStringList found;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(root).relativeFilePath(file);
        if (relative.startsWith(QLatin1String("build")) || !kScanned.match(relative).hasMatch() ||
            relative == kSchemaFile)
            continue;
        QFile source(file);
        if (source.open(QIODevice::ReadOnly))
            found << literalFieldNames(relative, QString::fromUtf8(source.readAll()), fieldNames,
                                       indexNames);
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
    plant(tree, QStringLiteral("foundation/db/Planted.cpp"),
          "t.setIndexName(QStringLiteral(\"ByPupilNo_ResultNo\"));\n"       // 1
          "open(db::OpenOptions().byIndex(\"ByPupilNo&ExerciseMapNo\"));\n" // 2
          "pupils.addCalculatedField(QStringLiteral(\"FullName\"), kind);\n"
          "const QString s = t[QStringLiteral(\"FullName\")].asString();\n" // 4
          "box->setText(QStringLiteral(\"ByOrderNo\"));\n");
    plant(tree, QStringLiteral("plugins/frame/Frame.cpp"),
          "t.locate(QStringLiteral(\"ResultNo\"), {n});\n");
    plant(tree, QStringLiteral("foundation/db/VntSchema.cpp"),
          "t[\"PupilNo\"]; index(\"ByPupilNo\", {QStringLiteral(\"PupilNo\")});\n");
    EXPECT_EQ(literalFieldNamesUnder(tree.path()),
              QStringList({"foundation/db/Planted.cpp:1 \"ByPupilNo_ResultNo\"",
                           "foundation/db/Planted.cpp:2 \"ByPupilNo&ExerciseMapNo\"",
                           "foundation/db/Planted.cpp:4 \"FullName\"",
                           "plugins/family/core/Game.cpp:1 \"Tag\"",
                           "plugins/frame/Frame.cpp:1 \"ResultNo\"",
                           "teacher/presentation/Planted.cpp:1 \"PupilNo\"",
                           "teacher/presentation/Planted.cpp:2 \"exercisemapno\"",
                           "teacher/presentation/Planted.cpp:3 \"ExerciseMapNo;OrderNo\"",
                           "teacher/presentation/Planted.cpp:4 \"Name\""}));
}

} // namespace
