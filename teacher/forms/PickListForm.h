#pragma once

#include "teacher/forms/PickerDialog.h"
#include "teacher/presentation/PickListModel.h"

namespace vnt::db {
class DbGrid;
class DbMemo;
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// "Kiezen sommenlijst": a sum-list map and a sum list in it. Preset the map before the
// list; read both back after OK.
class TPickListForm : public TPickerDialog {
    Q_OBJECT
    Q_PROPERTY(int WordListMapNo READ WordListMapNo WRITE setWordListMapNo)
    Q_PROPERTY(int WordListNo READ WordListNo WRITE setWordListNo)
public:
    explicit TPickListForm(QWidget* parent = nullptr);
    TPickListForm(db::Session& session, QWidget* parent);

    PickListModel& model() { return model_; }
    int WordListMapNo() const { return model_.WordListMapNo(); }
    void setWordListMapNo(int number) { model_.setWordListMapNo(number); }
    int WordListNo() const { return model_.WordListNo(); }
    void setWordListNo(int number) { model_.setWordListNo(number); }

    db::DbGrid* DBGrid1 = nullptr;
    db::DbGrid* DBGrid2 = nullptr;
    db::DbMemo* DBMemo1 = nullptr;

protected:
    bool acceptChoice() override;

private:
    void build();
    PickListModel model_;
};

} // namespace vnt::teacher
