#pragma once

#include <QLoggingCategory>

#include "functest/vestrun_export.h"

namespace functest {

// The library's category "orvi.func.test", made on first use.
VESTRUN_EXPORT const QLoggingCategory& vestrunLog();

} // namespace functest
