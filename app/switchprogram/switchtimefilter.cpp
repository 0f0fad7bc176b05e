#include "switchtimefilter.h"

#include "switchtimelistmodel.h"

#include <algorithm>

namespace {
constexpr int SecondsPerDay = 86400;

// The time of day the list shows for a number of seconds: whole days wrap.
int timeKey(int seconds) {
    return (seconds % SecondsPerDay + SecondsPerDay) % SecondsPerDay;
}

// The selection and the errors do not move a row.
bool keepsOrder(const QList<int>& roles) {
    using Roles = SwitchTimeListModel::Roles;
    return !roles.isEmpty() && std::all_of(roles.cbegin(), roles.cend(), [](int role) {
        return role == Roles::SelectedRole || role == Roles::ErrorRole;
    });
}
} // namespace

SwitchTimeFilter::SwitchTimeFilter(SwitchTimeListModel* source)
    : QSortFilterProxyModel(source) {
    // Connected before the proxy's own handlers, which sort with the keys.
    const auto stale = [this] { m_keysStale = true; };
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                m_keysStale = m_keysStale || !keepsOrder(roles);
            });
    connect(source, &QAbstractItemModel::rowsInserted, this, stale);
    connect(source, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(source, &QAbstractItemModel::rowsMoved, this, stale);
    connect(source, &QAbstractItemModel::modelReset, this, stale);
    connect(source, &QAbstractItemModel::layoutChanged, this, stale);
    setSourceModel(source);
    connect(source, &QAbstractItemModel::dataChanged, this, &SwitchTimeFilter::dataChanged);
    setDynamicSortFilter(true);
    // Without a sort column the proxy would leave rows inserted later unsorted.
    sort(0, Qt::AscendingOrder);
}

bool SwitchTimeFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    return keyOf(left.row()) < keyOf(right.row());
}

// Type, start time, state and pulse time; the times as the list shows them.
const SwitchTimeFilter::Key& SwitchTimeFilter::keyOf(int row) const {
    if (m_keysStale) {
        auto* list = static_cast<SwitchTimeListModel*>(sourceModel());
        m_keys.resize(static_cast<size_t>(list->count()));
        for (int i = 0; i < list->count(); ++i) {
            const storage::SwitchTime* s = list->at(i);
            m_keys[static_cast<size_t>(i)] = {s->type(), timeKey(s->startTime()), s->state(),
                                              timeKey(s->pulsTime())};
        }
        m_keysStale = false;
    }
    static const Key none{};
    return row >= 0 && row < static_cast<int>(m_keys.size()) ? m_keys[static_cast<size_t>(row)] : none;
}

void SwitchTimeFilter::dataChanged(const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
    if (!keepsOrder(roles))
        sort(0, Qt::AscendingOrder);
}
