// A record list: the first line is the schema, the rest the records.
#include "foundation/lists/ListError.h"
#include "foundation/lists/XStringList.h"
#include "fuzz/FuzzSupport.h"

using namespace vnt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = fuzz::textOf(data, size);
    const qsizetype eol = text.indexOf(QLatin1Char('\n'));
    const QString schema = eol < 0 ? text : text.left(eol).trimmed();
    TXStringList list(schema);
    list.SetText(eol < 0 ? QString() : text.mid(eol + 1));
    const QStringList fields = list.fieldsOf(list.Schema());
    try {
        for (list.First(); !list.Eof(); list.Next()) {
            for (const QString& field : fields) {
                (void)list.GetValueAsString(field);
                (void)list.GetValueAsInteger(field);
            }
        }
        if (!fields.isEmpty() && list.RecordCount() > 0) {
            const QString field = fields.first();
            list.First();
            list.IncValueByName(field, 1);
            (void)list.Locate(field, QStringLiteral("1"));
            list.Last();
            list.SetValueByName(field, QStringLiteral("x"));
            list.Reverse();
            list.SortList(field);
        }
    } catch (const EListError&) {
        // Refused as the list promises (a field it lacks, a key that is no number).
    }
    list.CheckRP();
    list.DeleteCurrent();
    (void)list.Text();
    return 0;
}
