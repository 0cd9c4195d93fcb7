#pragma once

#include <QListWidget>

namespace vnt::homework {

// The lines of a work report as the teacher reads them: a heading bold and underlined at
// the left edge, a bold line, indented lines, and a red mark before a wrong answer. The
// markers themselves are not shown. Rows are 16 pixels high.
class WorkReportList : public QListWidget {
    Q_OBJECT
public:
    explicit WorkReportList(QWidget* parent = nullptr);
    void setLines(const QStringList& lines);
    QStringList lines() const;
};

} // namespace vnt::homework
