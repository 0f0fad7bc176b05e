#pragma once

#include <QSortFilterProxyModel>

#include <array>
#include <vector>

class SwitchTimeListModel;

// The switch times in a fixed order: by type, then start time, state and pulse time.
class SwitchTimeFilter : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // The source is also the parent.
    explicit SwitchTimeFilter(SwitchTimeListModel* source);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private slots:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);

private:
    using Key = std::array<int, 4>;
    const Key& keyOf(int row) const;

    // The sort key of every row of the source, read again after any change of the source. A
    // sort compares each row many times; reading the records each time (scattered in memory)
    // made sorting a long list slow.
    mutable std::vector<Key> m_keys;
    mutable bool m_keysStale = true;
};
