#pragma once

#include "projectsnapshot.h"

#include <QList>

#include <optional>

namespace storage {

// Which stored rows of a project its model holds, as the project file reader judges a file: a
// row in a channel or a program the model lacks, or with a value the file cannot hold (a type
// of 9, a pulse of more than a day, a date outside the device calendar), is not read with the
// project. Without the model in the catalogue only the values are judged.
class ModelRows {
public:
    explicit ModelRows(int device);

    bool holds(const SwitchRow& row) const;
    bool holds(const RangeRow& row) const;

private:
    bool holdsPlace(int channel, int program) const;

    // Empty while the model is unknown.
    std::optional<QList<int>> m_channels;
    int m_programs = 0;
};

} // namespace storage
