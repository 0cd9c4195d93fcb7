#pragma once

#include <QWidget>

namespace vnt::cdb {

class CentralTables;

// The tab "Log" of the central tool: the groups, the pupils of the group chosen and the
// action log, read only.
class LogPage final : public QWidget {
public:
    explicit LogPage(CentralTables& tables);
};

} // namespace vnt::cdb
