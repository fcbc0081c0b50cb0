/*
 * Gives QML a list model over a vector of structs, with the roles taken from the struct's
 * described fields at compile time. Changes to the vector are wrapped in the matching model
 * signals, and `count` is set after rows have come or gone, so that its own signal finds the list
 * complete. The access operators are const, so a row changes only through a method that announces
 * it.
 */
#pragma once

#include <QAbstractListModel>
#include <algorithm>
#include <vector>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include "engine/property.h"

// What QML sees of a Rows<Row>.
class RowModel : public QAbstractListModel {
    Q_OBJECT
    QML_CONTROLLER
    PROPERTY(int, count)
};

// A list for views and repeaters. The roles are the described fields of Row, under their own names.
template <class Row>
class Rows final : public RowModel {
public:
    const std::vector<Row>& operator()() const { return rows_; }
    // Throws std::out_of_range for an index outside the list, a negative one included.
    const Row& operator[](int index) const { return rows_.at(index); }
    bool Has(int index) const { return index >= 0 && index < Size(); }

    // Rows that stay keep their items on screen; only the difference is made or destroyed.
    void Assign(std::vector<Row> rows) {
        const int wanted = static_cast<int>(rows.size());
        // With 5 rows and 3 wanted, rows 3 and 4 are removed, the first three are overwritten in
        // place and nothing is inserted. With 3 rows and 5 wanted, the three are overwritten and
        // rows 3 and 4 are inserted.
        if (wanted < Size()) Remove(wanted, Size() - wanted);
        const int kept = Size();
        std::move(rows.begin(), rows.begin() + kept, rows_.begin());
        if (kept > 0) Q_EMIT dataChanged(index(0), index(kept - 1));
        if (wanted == kept) return;

        beginInsertRows({}, kept, wanted - 1);
        std::move(rows.begin() + kept, rows.end(), std::back_inserter(rows_));
        endInsertRows();
        count = Size();
    }

    void Insert(int at, Row row) {
        beginInsertRows({}, at, at);
        rows_.insert(rows_.begin() + at, std::move(row));
        endInsertRows();
        count = Size();
    }

    void Append(Row row) { Insert(Size(), std::move(row)); }

    void Remove(int first, int howMany = 1) {
        // Clear on an empty list arrives here with 0, which would otherwise announce the range 0
        // to -1.
        if (howMany <= 0) return;
        beginRemoveRows({}, first, first + howMany - 1);
        rows_.erase(rows_.begin() + first, rows_.begin() + first + howMany);
        endRemoveRows();
        count = Size();
    }

    void Clear() { Remove(0, Size()); }

    // Indexes often come from the server: one outside the list changes nothing.
    void Update(int at, std::invocable<Row&> auto change) {
        if (!Has(at)) return;
        change(rows_[at]);
        Q_EMIT dataChanged(index(at), index(at));
    }

    void UpdateAll(std::invocable<Row&> auto change) {
        if (rows_.empty()) return;
        std::ranges::for_each(rows_, change);
        Q_EMIT dataChanged(index(0), index(Size() - 1));
    }

    // The list is flat: only the root, an invalid index, has children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Size(); }

    QVariant data(const QModelIndex& at, int role) const override {
        QVariant value;
        if (!Has(at.row())) return value;
        // The fields differ in type, so the one for the role is found by visiting them all. An
        // unknown role leaves the value invalid.
        ForEachRole([&](int fieldRole, auto field) {
            if (fieldRole == role) value = QVariant::fromValue(rows_[at.row()].*field.pointer);
        });
        return value;
    }

    QHash<int, QByteArray> roleNames() const override {
        QHash<int, QByteArray> names;
        ForEachRole([&](int role, auto field) { names.insert(role, field.name); });
        return names;
    }

private:
    int Size() const { return static_cast<int>(rows_.size()); }

    // Numbers the public fields, inherited ones included, upwards from Qt::UserRole. Both data and
    // roleNames take their numbers from here, which keeps a role's name and its value together.
    static void ForEachRole(auto visit) {
        using namespace boost::describe;
        int role = Qt::UserRole;
        boost::mp11::mp_for_each<describe_members<Row, mod_public | mod_inherited>>(
            [&](auto field) { visit(role++, field); });
    }

    std::vector<Row> rows_;
};

// A controller's list, in the manner of PROPERTY.
// clang-format off
#define ROWS(Row, name)                                    \
    Q_PROPERTY(RowModel* name READ name##Pointer CONSTANT) \
public:                                                    \
    VANTORELL_NOT_FOR_MOC(Rows<Row> name; RowModel* name##Pointer() { return &name; })
// clang-format on
