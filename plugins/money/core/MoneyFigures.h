#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::money {

// The named pictures of images.DAT: a memory card's amount, an article of the pay and
// change games.
class FigureSource {
public:
    virtual ~FigureSource() = default;
    // The picture's bytes; nothing when no row has the name.
    virtual std::optional<QByteArray> figure(const QString& name) = 0;
};

// Reads one row at a time, on the name's range.
class DbFigures final : public FigureSource {
public:
    explicit DbFigures(db::Session& session);
    ~DbFigures() override;
    std::optional<QByteArray> figure(const QString& name) override;

private:
    db::Session& session_;
};

} // namespace vnt::money
