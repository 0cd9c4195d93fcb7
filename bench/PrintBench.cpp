// Times printing a 1,000-row table to a PDF file, the largest printout the teacher program
// makes (the results browser's rows), and reports pages per second.
#include "platform/print/PainterCanvas.h"
#include "platform/print/PrintTable.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Computes every cell from its row and column numbers, so no table is stored and each pass prints
// the same content.
class ResultRows final : public vnt::print::TPrintRows {
public:
    explicit ResultRows(int rows) : rows_(rows) {}
    QStringList labels() const override {
        return {"Nr", "Datum", "Leerling", "Oefening", "Goed", "Fout", "Score", "Gehaald"};
    }
    int rowCount() const override { return rows_; }
    QString text(int row, int column) const override {
        switch (column) {
        case 0:
            return QString::number(row + 1);
        case 1:
            // Day and month both follow the row number: row 0 gives 1-1-2026, row 28 gives
            // 1-5-2026. Stopping at day 28 keeps every date valid, February included.
            return QStringLiteral("%1-%2-2026").arg(1 + row % 28).arg(1 + row % 12);
        case 2:
            return QStringLiteral("Leerling %1").arg(row % 31);
        case 3:
            return QStringLiteral("Tafel van %1 tot 100").arg(2 + row % 9);
        case 4:
            return QString::number(row % 20);
        case 5:
            return QString::number(row % 7);
        case 6:
            return QString::number(50 + row % 51);
        // Column 7, and any column number outside 0 to 7, ends here.
        default:
            return row % 2 ? QStringLiteral("True") : QStringLiteral("False");
        }
    }

private:
    int rows_;
};

void BM_PrintTableToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const ResultRows rows(static_cast<int>(state.range(0)));
    int pages = 0;
    for (auto _ : state) {
        // Built inside the timed loop, so creating and destroying the canvas count too; each pass
        // reuses the same path.
        vnt::print::PdfCanvas canvas(dir.filePath(QStringLiteral("tabel.pdf")));
        vnt::print::PrintDataSet(canvas, rows, QStringLiteral("Resultaten"),
                                 QStringLiteral("Vennolt"));
        // Summed over all passes for the rate below, while the "pages" counter keeps just the last
        // pass's count.
        pages += canvas.pageCount();
        state.counters["pages"] = canvas.pageCount();
    }
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
}
// The 1000 arrives as state.range(0), the row count.
BENCHMARK(BM_PrintTableToPdf)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    // Must exist before any text is drawn, since Qt's fonts need it.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
